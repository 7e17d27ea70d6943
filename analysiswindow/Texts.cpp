// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysiswindow/Texts.h"

#include "analysis/Agreement.h"

#include <QLocale>

#include <array>
#include <cmath>

namespace {

// log10 of a decimal power.
double Log10(const DecimalPower& value) {
    return std::log10(value.mantissa) + value.exponent;
}

// The power 10^x (x fractional) as mantissa and exponent.
DecimalPower FromLog10(double x) {
    const double exponent = std::floor(x);
    double mantissa = std::pow(10.0, x - exponent);
    int e = static_cast<int>(exponent);
    if (mantissa >= 10) {
        mantissa /= 10;
        ++e;
    }
    return {mantissa, e, e < 308 ? mantissa * std::pow(10.0, e) : HUGE_VAL};
}

} // namespace

DecimalPower AsDecimalPower(double value) {
    if (!(value > 0) || !std::isfinite(value)) {
        return {0, 0, value};
    }
    int exponent = static_cast<int>(std::floor(std::log10(value)));
    double mantissa = value / std::pow(10.0, exponent);
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    } else if (mantissa < 1) {
        mantissa *= 10;
        --exponent;
    }
    return {mantissa, exponent, value};
}

QLocale NumberLocale() {
    return QLocale().decimalPoint() == QLatin1String(",")
               ? QLocale(QLocale::German, QLocale::Germany)
               : QLocale(QLocale::German, QLocale::Switzerland);
}

namespace {

// Grouped from five digits on, as German typesetting has it: "1000",
// "10.000".
QLocale LocaleFor(double value) {
    QLocale locale = NumberLocale();
    if (std::fabs(value) < 10000) {
        locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return locale;
}

} // namespace

QString WholeNumber(std::uint64_t value) {
    return LocaleFor(static_cast<double>(value)).toString(static_cast<qulonglong>(value));
}

QString DecimalNumber(double value, int decimals) {
    return LocaleFor(value).toString(value, 'f', decimals);
}

QString PowerOfTen(int exponent) {
    static constexpr std::array<char16_t, 10> Digits = {u'⁰', u'¹', u'²', u'³', u'⁴',
                                                        u'⁵', u'⁶', u'⁷', u'⁸', u'⁹'};
    QString text = QStringLiteral("10");
    if (exponent < 0) {
        text += QChar(u'⁻');
    }
    const QString digits = QString::number(std::abs(exponent));
    for (QChar digit : digits) {
        text += QChar(Digits[static_cast<std::size_t>(digit.digitValue())]);
    }
    return text;
}

QString LargeNumber(const DecimalPower& value, int digits, double largest) {
    if (value.value < largest && value.value < 1e15) {
        const double rounded = std::round(value.value);
        // Whole where it is large or whole already (but for the rounding of a
        // duration worked out in logarithms); else `digits` significant digits.
        if (value.value >= std::pow(10.0, digits - 1) ||
            std::fabs(rounded - value.value) <= 1e-9 * value.value) {
            return WholeNumber(static_cast<std::uint64_t>(rounded));
        }
        const int decimals = std::max(0, digits - 1 - value.exponent);
        return DecimalNumber(value.value, decimals);
    }
    double mantissa =
        std::round(value.mantissa * std::pow(10.0, digits - 1)) / std::pow(10.0, digits - 1);
    int exponent = value.exponent;
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    const QString m = mantissa == std::floor(mantissa) ? QString::number(static_cast<int>(mantissa))
                                                       : DecimalNumber(mantissa, digits - 1);
    return m + QChar(u'·') + PowerOfTen(exponent);
}

QString JumpsText(const DecimalPower& jumps) {
    if (jumps.value == 1) {
        return QStringLiteral("1 Sprung");
    }
    return LargeNumber(jumps, 2) + QStringLiteral(" Sprünge");
}

QString JumpsText(std::uint64_t jumps) {
    return JumpsText(AsDecimalPower(static_cast<double>(jumps)));
}

QString JumpsDative(std::uint64_t jumps) {
    return jumps == 1 ? QStringLiteral("1 Sprung")
                      : WholeNumber(jumps) + QStringLiteral(" Sprüngen");
}

QString DurationText(const DecimalPower& jumps, double perSecond) {
    if (!(perSecond > 0)) {
        return QStringLiteral("–");
    }
    struct Unit {
        double seconds;
        const char16_t* one;
        const char16_t* many;
    };
    static constexpr std::array<Unit, 6> Units = {{
        {365.25 * 86400, u"Jahr", u"Jahre"},
        {86400, u"Tag", u"Tage"},
        {3600, u"Stunde", u"Stunden"},
        {60, u"Minute", u"Minuten"},
        {1, u"Sekunde", u"Sekunden"},
        {1e-3, u"Millisekunde", u"Millisekunden"},
    }};
    const double seconds = Log10(jumps) - std::log10(perSecond);
    for (const Unit& unit : Units) {
        const double inUnit = seconds - std::log10(unit.seconds);
        if (inUnit >= 0 || unit.seconds == Units.back().seconds) {
            const DecimalPower amount = FromLog10(inUnit);
            const QString number = LargeNumber(amount, 2, 1e6);
            const bool one = number == QStringLiteral("1");
            return number + QLatin1Char(' ') + QString::fromUtf16(one ? unit.one : unit.many);
        }
    }
    return {};
}

QString TimeLeftText(double elapsedSeconds, double done) {
    if (!(elapsedSeconds >= 2) || !(done > 0) || done >= 1) {
        return {};
    }
    const double left = elapsedSeconds * (1 - done) / done;
    if (left < 1) {
        return {};
    }
    // The duration of `left` jumps at one a second.
    return QStringLiteral("noch etwa ") + DurationText(AsDecimalPower(left), 1);
}

QString PValueText(double p) {
    if (p > 0 && p < 1e-100) {
        return QStringLiteral("< ") + PowerOfTen(-100);
    }
    if (p == 0) {
        return QStringLiteral("0");
    }
    if (p >= 0.01) {
        return DecimalNumber(p, 2);
    }
    return LargeNumber(AsDecimalPower(p), 2, 0);
}

QString ChiSquareText(const ChiSquare& chi) {
    const QString freedom = chi.degreesOfFreedom == 1 ? QStringLiteral("Freiheitsgrad")
                                                      : QStringLiteral("Freiheitsgraden");
    return QStringLiteral("χ² = %1 bei %2 %3, p = %4")
        .arg(DecimalNumber(chi.statistic, 2), QString::number(chi.degreesOfFreedom), freedom,
             PValueText(chi.pValue));
}
