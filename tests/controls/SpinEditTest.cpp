// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The box as the window has it for the flea count (73 x 26, 2..1000, 20), in an
// active window after another text box that has the focus. Beeps are counted.
struct SpinEditFixture : ::testing::Test {
    SpinEditFixture() {
        SpinEdit::setBeepHook([this] { ++beeps; });
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        box->setFixedSize(73, 26);
        box->setMinValue(2);
        box->setMaxValue(1000);
        box->setValue(20);
        box->setIncrement(1);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
    }
    ~SpinEditFixture() override { SpinEdit::setBeepHook({}); }

    // Puts the focus into the box with its text as given and nothing selected.
    void Enter(const QString& text) {
        box->setFocus(Qt::OtherFocusReason);
        box->setText(text);
        box->deselect();
        box->end(false);
    }

    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    SpinEdit* box = new SpinEdit(&window);
    QLineEdit* after = new QLineEdit(&window);
    int beeps = 0;
};

// ---- typing ---------------------------------------------------------------

struct TypedCase {
    const char* name;
    QLocale::Language locale;
    Qt::Key key;
    const char* text; // what the key types
    bool accepted;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

class SpinEditTyping : public SpinEditFixture, public ::testing::WithParamInterface<TypedCase> {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(SpinEditTyping, LetsThroughOnlyNumberCharacters) {
    const TypedCase& c = GetParam();
    QLocale::setDefault(QLocale(c.locale));
    Enter("1");
    QSignalSpy keys(box, &SpinEdit::keyDown);
    QTest::keyClick(box, c.key, Qt::NoModifier);
    EXPECT_EQ(box->text(), c.accepted ? QString("1") + QString::fromUtf8(c.text) : QString("1"));
    EXPECT_EQ(beeps, c.accepted ? 0 : 1);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int(c.key));
}

INSTANTIATE_TEST_SUITE_P(
    SpinEdit, SpinEditTyping,
    ::testing::Values(TypedCase{"Digit0", QLocale::English, Qt::Key_0, "0", true},
                      TypedCase{"Digit9", QLocale::English, Qt::Key_9, "9", true},
                      TypedCase{"Plus", QLocale::English, Qt::Key_Plus, "+", true},
                      TypedCase{"Minus", QLocale::English, Qt::Key_Minus, "-", true},
                      TypedCase{"PointInEnglish", QLocale::English, Qt::Key_Period, ".", true},
                      TypedCase{"CommaInEnglish", QLocale::English, Qt::Key_Comma, ",", false},
                      TypedCase{"CommaInGerman", QLocale::German, Qt::Key_Comma, ",", true},
                      TypedCase{"PointInGerman", QLocale::German, Qt::Key_Period, ".", false},
                      TypedCase{"LetterA", QLocale::English, Qt::Key_A, "a", false},
                      TypedCase{"LetterE", QLocale::English, Qt::Key_E, "e", false},
                      TypedCase{"LetterX", QLocale::English, Qt::Key_X, "x", false},
                      TypedCase{"Dollar", QLocale::English, Qt::Key_Dollar, "$", false},
                      TypedCase{"Space", QLocale::English, Qt::Key_Space, " ", false},
                      TypedCase{"Star", QLocale::English, Qt::Key_Asterisk, "*", false},
                      TypedCase{"Return", QLocale::English, Qt::Key_Return, "", false},
                      TypedCase{"KeypadEnter", QLocale::English, Qt::Key_Enter, "", false}),
    [](const ::testing::TestParamInfo<TypedCase>& param) { return std::string(param.param.name); });

TEST_F(SpinEditFixture, EditingKeysWorkWithoutBeeping) {
    Enter("1234");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "124");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "24");
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->text(), "247");
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditFixture, CutAndPasteTakeAnyText) {
    Enter("20");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "20");

    QGuiApplication::clipboard()->setText("abc");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(beeps, 0);
}

// QLineEdit cuts pasted text at 32 767 characters unless told otherwise; the
// box keeps every character it is given, by paste or by the program.
TEST_F(SpinEditFixture, LongTextIsKeptWhole) {
    const QString pasted = QString(40000, QLatin1Char('9')) + QStringLiteral(" und mehr ") +
                           QString(60000, QLatin1Char('1'));
    Enter("");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text().size(), pasted.size());
    EXPECT_EQ(box->text(), pasted);

    // Typed after it, a character is added, not refused for the length.
    QTest::keyClick(box, Qt::Key_7);
    EXPECT_EQ(box->text(), pasted + QLatin1Char('7'));
    EXPECT_EQ(beeps, 0);

    box->setText(pasted);
    EXPECT_EQ(box->text(), pasted);
}

// ---- focus ----------------------------------------------------------------

TEST_F(SpinEditFixture, EnteringByKeyboardSelectsTheText) {
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "20");

    after->setFocus();
    box->deselect();
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "20");

    // Typing then replaces the whole number.
    QTest::keyClicks(box, "35");
    EXPECT_EQ(box->text(), "35");
}

// ---- stepping -------------------------------------------------------------

struct StepCase {
    const char* text;
    int increment;
    bool up;
    const char* expected;
};

const std::vector<StepCase> kSteps = {
    {"20", 1, true, "21"},           {"20", 1, false, "19"},     {"1000", 1, true, "1000"},
    {"1000", 1, false, "999"},       {"2", 1, true, "3"},        {"2", 1, false, "2"},
    {"abc", 1, true, "3"},           {"abc", 1, false, "2"},     {"", 1, true, "3"},
    {"5000", 1, true, "1000"},       {"5000", 1, false, "1000"}, {"-7", 1, true, "2"},
    {"-7", 1, false, "2"},           {" 7", 1, true, "8"},       {"$10", 1, true, "17"},
    {"20", 5, true, "25"},           {"998", 5, true, "1000"},   {"4", 5, false, "2"},
    {"2147483647", 1, true, "1000"},
};

TEST_F(SpinEditFixture, UpAndDownKeysStepWithinTheRange) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(std::string("from '") + c.text + "' " + (c.up ? "up" : "down") + " by " +
                     std::to_string(c.increment));
        box->setIncrement(c.increment);
        Enter(c.text);
        QTest::keyClick(box, c.up ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(box->text().toStdString(), c.expected);
    }
    EXPECT_EQ(beeps, 0);
}

TEST_F(SpinEditFixture, ButtonsStepWithinTheRange) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(std::string("from '") + c.text + "' " + (c.up ? "up" : "down") + " by " +
                     std::to_string(c.increment));
        box->setIncrement(c.increment);
        box->setText(c.text);
        QTest::mouseClick(c.up ? box->upButton() : box->downButton(), Qt::LeftButton);
        EXPECT_EQ(box->text().toStdString(), c.expected);
        before->setFocus();
    }
}

TEST_F(SpinEditFixture, PressingAButtonPutsTheFocusIntoTheBox) {
    ASSERT_TRUE(before->hasFocus());
    QTest::mouseClick(box->downButton(), Qt::LeftButton);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "19");
}

TEST_F(SpinEditFixture, ButtonsSitInsideTheRightEdgeBesideTheText) {
    const QRect up = box->upButton()->geometry();
    const QRect down = box->downButton()->geometry();
    EXPECT_TRUE(box->rect().contains(up));
    EXPECT_TRUE(box->rect().contains(down));
    EXPECT_EQ(up.bottom() + 1, down.top()) << "up directly above down";
    EXPECT_EQ(up.left(), down.left());
    EXPECT_GE(up.left(), box->width() / 2);
    EXPECT_GE(box->textMargins().right(), up.width()) << "text would run under the buttons";
    EXPECT_EQ(box->upButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(box->downButton()->focusPolicy(), Qt::NoFocus);
}

TEST_F(SpinEditFixture, ButtonsRepeatAfter400msThenEvery100ms) {
    for (QToolButton* button : {box->upButton(), box->downButton()}) {
        EXPECT_TRUE(button->autoRepeat());
        EXPECT_EQ(button->autoRepeatDelay(), 400);
        EXPECT_EQ(button->autoRepeatInterval(), 100);
    }
}

TEST_F(SpinEditFixture, AHeldButtonGoesOnStepping) {
    // The buttons' own repeat, shortened for the test.
    const int delay = box->upButton()->autoRepeatDelay();
    box->upButton()->setAutoRepeatDelay(delay / 4);
    box->upButton()->setAutoRepeatInterval(5);
    QTest::mousePress(box->upButton(), Qt::LeftButton);
    EXPECT_EQ(box->text(), "21") << "the press itself steps";
    QElapsedTimer waited;
    waited.start();
    while (box->value() < 24 && waited.elapsed() < 20000) {
        QTest::qWait(5);
    }
    QTest::mouseRelease(box->upButton(), Qt::LeftButton);
    const int released = box->value();
    EXPECT_GE(released, 24);
    EXPECT_GE(waited.elapsed(), delay / 4) << "repeated before the delay";
    QTest::qWait(50); // ten intervals
    EXPECT_EQ(box->value(), released) << "went on after the release";
}

// ---- key down -------------------------------------------------------------

TEST_F(SpinEditFixture, KeyDownComesAfterTheStepButBeforeEverythingElse) {
    Enter("20");
    std::vector<int> keys;
    std::vector<QString> textAtKeyDown;
    std::vector<int> beepsAtKeyDown;
    std::vector<Qt::KeyboardModifiers> modifiers;
    QObject::connect(box, &SpinEdit::keyDown, box, [&](int key, Qt::KeyboardModifiers m) {
        keys.push_back(key);
        textAtKeyDown.push_back(box->text());
        beepsAtKeyDown.push_back(beeps);
        modifiers.push_back(m);
    });

    // QTest presses Shift before Up: that press reaches the box too.
    QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_7);
    QTest::keyClick(box, Qt::Key_Q);
    QTest::keyClick(box, Qt::Key_Backspace);

    ASSERT_EQ(keys, (std::vector<int>{Qt::Key_Shift, Qt::Key_Up, Qt::Key_7, Qt::Key_Q,
                                      Qt::Key_Backspace}));
    EXPECT_EQ(textAtKeyDown[1], "21") << "Up: the step comes first";
    EXPECT_EQ(modifiers[1], Qt::ShiftModifier);
    EXPECT_EQ(textAtKeyDown[2], "21") << "a digit: keyDown before it is typed";
    EXPECT_EQ(beepsAtKeyDown[3], 0) << "a refused letter: keyDown before the beep";
    EXPECT_EQ(textAtKeyDown[4], "217") << "Backspace: keyDown before the deletion";
    EXPECT_EQ(box->text(), "21");
    EXPECT_EQ(beeps, 1);
}

TEST_F(SpinEditFixture, EnterBeepsEvenWhenKeyDownDisabledTheBox) {
    Enter("20");
    int enters = 0;
    QObject::connect(box, &SpinEdit::keyDown, box, [&](int key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return) {
            ++enters;
            box->setEnabled(false);
        }
    });
    QTest::keyPress(box, Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(box->text(), "20");
}

// ---- bounding -------------------------------------------------------------

struct BoundCase {
    const char* text;
    const char* expected;
};

const std::vector<BoundCase> kBounds = {
    {"5000", "1000"}, {"1001", "1000"},
    {"1", "2"},       {"0", "2"},
    {"-5", "2"},      {"$3E9", "1000"},
    {"abc", "abc"},   {"20,5", "20,5"},
    {"", ""},         {"99999999999", "99999999999"},
    {"500", "500"},   {"0020", "0020"},
    {"+7", "+7"},     {"$3E8", "$3E8"},
    {"2", "2"},
};

TEST_F(SpinEditFixture, LeavingTheBoxBringsANumberIntoTheRange) {
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        Enter(c.text);
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_TRUE(after->hasFocus());
        EXPECT_EQ(box->text().toStdString(), c.expected);
    }
}

TEST_F(SpinEditFixture, DisablingTheFocusedBoxBringsItsNumberIntoTheRange) {
    for (const BoundCase& c : kBounds) {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        box->setEnabled(true);
        Enter(c.text);
        ASSERT_TRUE(box->hasFocus());
        box->setEnabled(false);
        EXPECT_EQ(box->text().toStdString(), c.expected);
        EXPECT_FALSE(box->hasFocus());
    }
}

TEST_F(SpinEditFixture, DisablingInAWindowThatIsNotActiveStillBounds) {
    Enter("5000");
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(box->text(), "5000") << "leaving the window is no leaving of the box";

    box->setEnabled(false);
    EXPECT_EQ(box->text(), "1000");
}

TEST_F(SpinEditFixture, DisablingAnUnfocusedBoxLeavesItsText) {
    box->setText("5000");
    ASSERT_FALSE(box->hasFocus());
    box->setEnabled(false);
    EXPECT_EQ(box->text(), "5000");
}

// ---- properties -----------------------------------------------------------

TEST(SpinEdit, DesignerPropertiesSetTheBox) {
    SpinEdit box;
    ASSERT_TRUE(box.setProperty("minValue", 2));
    ASSERT_TRUE(box.setProperty("maxValue", 1000));
    ASSERT_TRUE(box.setProperty("value", 20));
    ASSERT_TRUE(box.setProperty("increment", 3));
    EXPECT_EQ(box.text(), "20");
    EXPECT_EQ(box.minValue(), 2);
    EXPECT_EQ(box.maxValue(), 1000);
    EXPECT_EQ(box.increment(), 3);
    box.setText("abc");
    EXPECT_EQ(box.property("value").toInt(), 2) << "a text that is no number stands for min";
}

} // namespace
