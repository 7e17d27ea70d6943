// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for an English reader: its texts from the catalogue fit
// the designed boxes, at every scale the tests run at, and a screen reader
// meets no German in it.
#include "tests/Catalogue.h"
#include "tests/window/WindowFixture.h"

#include "common/CoreTexts.h"
#include "controls/CoreTextTable.h"
#include "simulation/Readouts.h"
#include "translations/Catalogue.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>

#include <functional>
#include <stdexcept>

namespace {

// A window opened as the program opens it for an English reader: the
// catalogue installed, numbers with a point.
class EnglishWindowTest : public WindowFixture {
public:
    // The catalogue and `locale` must be in place before WindowFixture::SetUp, which makes
    // `locale` the default and then builds the window; a window built first would take its texts
    // untranslated. If the catalogue fails to load, the ASSERT returns before a window exists.
    void SetUp() override {
        ASSERT_TRUE(LoadCatalogue(translator_, QStringLiteral("en")));
        QCoreApplication::installTranslator(&translator_);
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
        // Without this option a US locale writes 1000 as 1,000.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        WindowFixture::SetUp();
    }
    // The window goes first, because removing a translator sends a language change to the windows
    // still open.
    void TearDown() override {
        WindowFixture::TearDown();
        QCoreApplication::removeTranslator(&translator_);
    }

    // Every text a screen reader can ask of the window and its descendants.
    QStringList AccessibleTexts() const {
        QStringList texts;
        // A std::function, because the lambda has to call itself for the children.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* iface) {
            for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                           QAccessible::Help}) {
                texts << iface->text(t);
            }
            for (int i = 0; i < iface->childCount(); ++i) {
                // child() may return null, and such a child is skipped.
                if (QAccessibleInterface* child = iface->child(i)) {
                    walk(child);
                }
            }
        };
        walk(QAccessible::queryAccessibleInterface(form.get()));
        return texts;
    }

    // installTranslator keeps a pointer without taking ownership, so this member has to live until
    // TearDown removes it.
    QTranslator translator_;
};

TEST_F(EnglishWindowTest, TheWidestTextsFitTheirBoxes) {
    const TextTable texts = CoreTextTable();
    // An empty table would leave the core's texts German, and the boxes would be measured against
    // the wrong language.
    ASSERT_GT(texts.Size(), 0u) << "the catalogue translates the core";
    // The extreme figures for the readouts: all 1000 fleas on the left, which is 100 %, and
    // 4294967295, the highest 32-bit jump count.
    FlohModell full{};
    full.Anzahl = 1000;
    full.MaxLinks = 1000;
    full.Spruenge = 4294967295u;
    const Readouts widest = JumpReadouts(full, {1000, 100}, ".", texts);
    ASSERT_EQ(widest.labelMax->find(','), std::string::npos) << *widest.labelMax;
    const struct {
        const char* name;
        QString widest;
    } boxes[] = {
        {"Label7", Child<Label>("Label7")->text()},
        {"Label1", Child<Label>("Label1")->text()},
        {"Label2", QString::fromStdString(texts.Format(CoreTexts::LeftCount, {"1000"}))},
        {"Label3", QString::fromStdString(texts.Format(CoreTexts::RightCount, {"1000"}))},
        {"LabelMax", QString::fromStdString(*widest.labelMax)},
        {"Sprung_zahl", QString::fromStdString(*widest.sprungZahl)},
        {"Start", Child<QAbstractButton>("Start")->text()},
        {"StopButton", Child<QAbstractButton>("StopButton")->text()},
        {"refresh", Child<QAbstractButton>("refresh")->text()},
        {"Exit", Child<QAbstractButton>("Exit")->text()},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        QWidget* w = Child(b.name);
        // A button has to keep 8 pixels of its width free of text: at 97 pixels wide, its text may
        // take 89. A label may fill its whole width.
        const int room = qobject_cast<QAbstractButton*>(w) ? w->width() - 8 : w->width();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(b.widest), room)
            << b.widest.toStdString();
    }
    // The caption of the count box ends before the box, which lies above it.
    auto* caption = Child<Label>("Label7");
    // The loop's check is not enough here, since the label runs on beneath the count box: it
    // starts at 64 and is 260 wide, but the box begins at 272, which leaves 208 pixels for the
    // text.
    EXPECT_LE(caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text()),
              Child("Flohzahl")->x())
        << caption->text().toStdString();
}

TEST_F(EnglishWindowTest, TheDescriptionFitsItsBoxWithoutWrapping) {
    auto* memo = Child<QTextEdit>("Memo1");
    const int lines = memo->toPlainText().count(QLatin1Char('\n')) + 1;
    QTextDocument* document = memo->document();
    // As many lines on the screen as in the text: none wrapped.
    int shown = 0;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        // A wrapped paragraph has two or more layout lines, so a single wrap makes the sum exceed
        // the number of lines in the text.
        shown += b.layout()->lineCount();
    }
    EXPECT_EQ(shown, lines) << memo->toPlainText().toStdString();
    EXPECT_LE(document->size().height(), memo->viewport()->height());
}

TEST_F(EnglishWindowTest, AScreenReaderMeetsNoGerman) {
    const QStringList german = GermanPieces(ReadCatalogue(KORMELAUF_CATALOGUE),
                                            {QStringLiteral("TForm1"), QStringLiteral("Core")});
    // With no German pieces to look for, the checks below would pass without testing anything.
    ASSERT_GT(german.size(), 20) << "the catalogue's German texts";
    const auto expectNoGerman = [&german](const QStringList& texts, const char* when) {
        // The line break keeps the end of one text and the start of the next from forming a German
        // piece together.
        const QString all = texts.join(QLatin1Char('\n'));
        for (const QString& piece : german) {
            EXPECT_FALSE(all.contains(piece)) << when << ": " << piece.toStdString();
        }
    };
    expectNoGerman(AccessibleTexts(), "opened");
    form->StartClick();
    // The timer's handler is called directly, so the test need not wait for the timer, and the
    // number of jumps is exact because the loop processes no events.
    for (int i = 0; i < 30; ++i) {
        form->SprungTimerTimer();
    }
    expectNoGerman(AccessibleTexts(), "after 30 jumps");
    EXPECT_TRUE(Child<Label>("LabelMax")->text().contains(QLatin1Char('.')))
        << "a point in English: " << Child<Label>("LabelMax")->text().toStdString();
    form->StopButtonClick();
    Child("Tempo")->setFocus();
    QTest::keyClick(Child("Tempo"), Qt::Key_Right); // the pace is described anew
    form->refreshClick();
    expectNoGerman(AccessibleTexts(), "after Stop, a pace and Refresh");
}

TEST_F(EnglishWindowTest, ACountThatIsNoNumberIsSaidInEnglish) {
    Child<SpinEdit>("Flohzahl")->setText(QStringLiteral("abc"));
    try {
        // StartClick lets the exception through to its caller; the FAIL behind it covers the case
        // that nothing is thrown.
        form->StartClick();
        FAIL() << "no error for a count of abc";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

} // namespace
