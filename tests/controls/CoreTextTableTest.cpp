// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CoreTextTable.h"

#include "common/CoreTexts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// A catalogue that knows one core text and one text of another context.
class OneTextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QByteArray(source) == CoreTexts::LeftCount) {
            return QByteArray(context) == "Core" ? "Fleas on the left = %1" : "Wrong context";
        }
        return {};
    }
};

TEST(CoreTextTable, TakesTheCoreContextOfTheInstalledTranslator) {
    EXPECT_EQ(CoreTextTable().Size(), 0u) << "no translator: German";

    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const TextTable table = CoreTextTable();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(table.Size(), 1u);
    EXPECT_EQ(table.Format(CoreTexts::LeftCount, {"7"}), "Fleas on the left = 7");
    // What the catalogue lacks stays German, umlauts intact.
    EXPECT_EQ(table.Format(CoreTexts::JumpCount, {"3"}), "Anzahl Sprünge: 3");
    EXPECT_EQ(CoreText(CoreTexts::JumpCountEmpty), QString::fromUtf8("Anzahl Sprünge ="));
}

} // namespace
