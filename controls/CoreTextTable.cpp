// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CoreTextTable.h"

#include "common/CoreTexts.h"

#include <QCoreApplication>

TextTable CoreTextTable() {
    TextTable table;
    for (const char* source : CoreTexts::All) {
        const QString translation = CoreText(source);
        if (translation != QString::fromUtf8(source)) {
            table.Set(source, translation.toStdString());
        }
    }
    return table;
}

QString CoreText(const char* source) { return QCoreApplication::translate("Core", source); }
