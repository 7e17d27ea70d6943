#include "ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct TextCase {
    QString in, out;
    friend void PrintTo(const TextCase& c, std::ostream* os) {
        *os << '"' << c.in.toStdString() << '"';
    }
};

class ErrorDisplayTitle : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorDisplayTitle, IsTheFileNameUpToItsFirstFullStop) {
    EXPECT_EQ(ErrorDisplay::ApplicationTitle(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorDisplayPaths, ErrorDisplayTitle,
    ::testing::Values(TextCase{"/usr/bin/Kormelauf.bin", "Kormelauf"},
                      TextCase{"/x/KORMELAUF", "Kormelauf"}, TextCase{"kormelauf", "kormelauf"},
                      TextCase{"/x/kORMELAUF", "kormelauf"}, TextCase{"/a.b/Prog.Exe.x", "Prog"},
                      TextCase{"/opt/ÄRGER.EXE", "Ärger"}, TextCase{"/x/.versteckt", ""},
                      TextCase{"/x/y/", ""}, TextCase{"", ""}));

class ErrorDisplayText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ErrorDisplayText, EndsWithAFullStopWhenTheLastCharacterSortsAfterIt) {
    EXPECT_EQ(ErrorDisplay::MessageText(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(ErrorDisplayMessages, ErrorDisplayText,
                         ::testing::Values(TextCase{"abc", "abc."}, TextCase{"Fehler.", "Fehler."},
                                           TextCase{"x!", "x!"},  // '!' sorts before '.'
                                           TextCase{"a-", "a-"},  // '-' just before '.'
                                           TextCase{"a/", "a/."}, // '/' just after it
                                           TextCase{"Ende:", "Ende:."},
                                           TextCase{"Wert 5", "Wert 5."}, TextCase{"a)", "a)"},
                                           TextCase{"Leer ", "Leer "},
                                           TextCase{"Größe ü", "Größe ü."}, TextCase{"", ""}));

// Catches what would be shown instead of opening a message box.
struct ErrorDisplayGuard : ::testing::Test {
    struct Shown {
        QString title, text;
    };
    ErrorDisplayGuard() {
        ErrorDisplay::SetPresenter([this](const QString& title, const QString& text) {
            shown.push_back({title, text});
        });
    }
    ~ErrorDisplayGuard() override { ErrorDisplay::SetPresenter(nullptr); }

    static QString Title() {
        return ErrorDisplay::ApplicationTitle(QCoreApplication::applicationFilePath());
    }

    std::vector<Shown> shown;
};

TEST_F(ErrorDisplayGuard, ShowsTheExceptionsMessage) {
    auto handler = ErrorDisplay::Guard(
        [] { throw std::runtime_error("'abc' ist kein gültiger Integerwert"); });
    EXPECT_NO_THROW(handler());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("'abc' ist kein gültiger Integerwert."));
    EXPECT_EQ(shown[0].title, Title());
    EXPECT_FALSE(shown[0].title.isEmpty());

    handler(); // and again, each time
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(ErrorDisplayGuard, OtherThrownThingsGiveAGeneralMessage) {
    auto handler = ErrorDisplay::Guard([] { throw 42; });
    EXPECT_NO_THROW(handler());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Unbekannter Fehler."));
    EXPECT_EQ(shown[0].title, Title());
}

TEST_F(ErrorDisplayGuard, PassesArgumentsAndShowsNothingWhenAllIsWell) {
    int sum = 0;
    QString seen;
    auto handler = ErrorDisplay::Guard([&](int a, const QString& s, int& out) {
        sum += a;
        seen = s;
        out = 7;
    });
    int out = 0;
    handler(3, QStringLiteral("drei"), out);
    handler(4, QStringLiteral("vier"), out);
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(seen, QStringLiteral("vier"));
    EXPECT_EQ(out, 7); // references stay references
    EXPECT_TRUE(shown.empty());
}

TEST_F(ErrorDisplayGuard, WorksAsASlot) {
    // As the window connects its handlers: a handler may take fewer
    // arguments than the signal has.
    QPushButton button;
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, ErrorDisplay::Guard([&] {
        if (++clicks == 2) {
            throw std::logic_error("zweimal");
        }
    }));
    QSpinBox box;
    box.setRange(0, 100);
    int value = -1;
    QObject::connect(&box, &QSpinBox::valueChanged, &box,
                     ErrorDisplay::Guard([&](int v) { value = v; }));

    button.click();
    EXPECT_TRUE(shown.empty());
    button.click();
    box.setValue(42);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(value, 42);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QStringLiteral("zweimal."));
}

TEST(ErrorDisplayBox, IsACriticalMessageWithOneButton) {
    ErrorDisplay::SetPresenter(nullptr);
    struct Seen {
        bool found = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttons = 0;
        bool ok = false;
        bool modal = false;
    } seen;
    // Looks for the box while it waits for the user, and closes it.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                seen.found = true;
                seen.title = box->windowTitle();
                seen.text = box->text();
                seen.icon = box->icon();
                seen.buttons = box->buttons().size();
                seen.ok = box->button(QMessageBox::Ok) != nullptr;
                seen.modal = box->isModal();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    timer.start(10);
    ErrorDisplay::Show(std::runtime_error("Kaputt"));
    timer.stop();

    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, ErrorDisplay::ApplicationTitle(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(seen.text, QStringLiteral("Kaputt."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.ok);
    EXPECT_TRUE(seen.modal);
}

} // namespace
