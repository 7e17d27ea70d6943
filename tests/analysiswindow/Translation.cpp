// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/analysiswindow/Translation.h"
#include "translations/Catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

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
    std::vector<Message> messages;
    QFile file(QStringLiteral(KORMELAUF_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no catalogue source";
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back({context, {}, {}, {}});
        } else if (messages.empty()) {
            continue;
        } else if (name == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            messages.back().comment = xml.readElementText();
        } else if ((name == QLatin1String("translation") && !numerus) ||
                   name == QLatin1String("numerusform")) {
            messages.back().translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}
