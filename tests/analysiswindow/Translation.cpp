// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/analysiswindow/Translation.h"
#include "translations/Catalogue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

EnglishCatalogue::EnglishCatalogue() {
    installed_ = LoadCatalogue(translator_, QStringLiteral("en")) &&
                 QCoreApplication::installTranslator(&translator_);
    EXPECT_TRUE(installed_) << "no English catalogue";
}

EnglishCatalogue::~EnglishCatalogue() {
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
    }
}

std::vector<EnglishCatalogue::Message> EnglishCatalogue::messages() {
    std::vector<Message> messages = ReadCatalogue(QStringLiteral(KORMELAUF_CATALOGUE));
    EXPECT_FALSE(messages.empty()) << "no catalogue source, or not well-formed";
    return messages;
}
