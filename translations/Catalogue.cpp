// SPDX-License-Identifier: GPL-3.0-or-later
#include "translations/Catalogue.h"

#include <QTranslator>

// For "en" this loads ":/i18n/kormelauf_en.qm"; load() returns false where no such resource
// exists.
bool LoadCatalogue(QTranslator& translator, const QString& language) {
    return translator.load(QStringLiteral(":/i18n/kormelauf_") + language + QStringLiteral(".qm"));
}
