// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook's window alone, for those who write the pages and for the
// screenshots: the pages as the program shows them, without a run.
//   build/handbook/handbook_preview [de|en] [PAGE]
#include "handbook/HandbookWindow.h"
#include "translations/Catalogue.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString language = arguments.value(1, QStringLiteral("de"));
    // German is the source language; English from the program's catalogue.
    QTranslator translator;
    if (language == QStringLiteral("en") && LoadCatalogue(translator, language)) {
        QApplication::installTranslator(&translator);
    }
    HandbookWindow window(language);
    if (arguments.size() > 2) {
        window.showPage(arguments.at(2));
    }
    window.show();
    return QApplication::exec();
}
