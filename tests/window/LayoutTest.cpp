// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/window/WindowFixture.h"

#include "controls/Gauge.h"
#include "controls/Panel.h"
#include "controls/Picture.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TraceImage.h"
#include "controls/TrackBar.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <set>

namespace {

using LayoutTest = WindowFixture;

// One row of the expected layout. `name` and `parent` are Qt object names, by which Child() finds
// the widgets, so a renamed component has to be renamed here too.
struct Component {
    const char* name;
    // Compared with metaObject()->className(), the widget's exact class: a base class would not
    // match.
    const char* kind;
    const char* parent;
    // x, y, width and height in the parent's coordinates. Exit, at (424, 80) in Panel3, which
    // itself lies at (16, 832), is at (440, 912) in Client.
    QRect geometry;
    const char* text; // caption or text; nullptr where it has none
};

// Every component in creation order within its parent.
const Component Components[] = {
    {"Panel4", "Panel", "Client", {5, 8, 537, 953}, nullptr},
    {"Panel3", "Panel", "Client", {16, 832, 521, 121}, nullptr},
    {"Label7", "Label", "Panel3", {64, 8, 260, 33}, "Anzahl Flöhe (min. 2; max. 1000):"},
    {"Label1", "Label", "Panel3", {205, 40, 47, 16}, "Tempo:"},
    {"refresh", "QPushButton", "Panel3", {216, 80, 97, 33}, "Refresh"},
    {"Feedback", "QPushButton", "Panel3", {320, 80, 97, 33}, "kormelauf.de"},
    {"Flohzahl", "SpinEdit", "Panel3", {272, 7, 73, 26}, "20"},
    {"Exit", "QPushButton", "Panel3", {424, 80, 89, 33}, "Exit"},
    {"Start", "QPushButton", "Panel3", {8, 80, 97, 33}, "Start"},
    {"StopButton", "QPushButton", "Panel3", {112, 80, 97, 33}, "Stop"},
    {"Tempo", "TrackBar", "Panel3", {264, 40, 161, 25}, nullptr},
    {"Panel2", "Panel", "Client", {16, 16, 521, 809}, nullptr},
    {"Memo1", "QTextEdit", "Client", {32, 24, 481, 89}, nullptr},
    {"Panel1", "Panel", "Client", {32, 112, 489, 705}, nullptr},
    {"Label2", "Label", "Panel1", {64, 208, 185, 25}, "Flohzahl links: 0"},
    {"Label3", "Label", "Panel1", {272, 208, 177, 25}, "Flohzahl rechts: 20"},
    {"Prozent", "Gauge", "Panel1", {48, 240, 402, 25}, nullptr},
    {"Image1", "Picture", "Panel1", {42, 0, 135, 177}, nullptr},
    {"Image2", "Picture", "Panel1", {328, 0, 135, 177}, nullptr},
    {"Sprung_zahl", "Label", "Panel1", {272, 192, 201, 25}, "Anzahl Sprünge = "},
    {"LabelMax", "Label", "Panel1", {64, 184, 193, 25}, "Max. links = 0"},
    {"Image3", "Picture", "Panel1", {208, 56, 121, 81}, nullptr},
    {"PanelV", "Panel", "Panel1", {47, 280, 404, 405}, nullptr},
    {"V", "TraceImage", "PanelV", {2, 2, 400, 401}, nullptr},
    {"Panel5", "Panel", "Panel1", {42, 177, 135, 9}, nullptr},
    {"Panel6", "Panel", "Panel1", {328, 177, 135, 9}, nullptr},
};

// Tries the widget classes that carry a text in turn; the count box is reached as a QLineEdit.
// Other widgets give a null string, so a row whose `text` is not nullptr needs a class handled
// here.
QString TextOf(QWidget* w) {
    if (auto* label = qobject_cast<Label*>(w)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        return edit->text();
    }
    return {};
}

TEST_F(LayoutTest, EveryComponentInItsPlace) {
    for (const Component& c : Components) {
        SCOPED_TRACE(c.name);
        QWidget* w = Child(c.name);
        // Child() reports a missing widget but lets the test go on; this ASSERT stops it before
        // the pointer is used.
        ASSERT_NE(w, nullptr);
        EXPECT_STREQ(w->metaObject()->className(), c.kind);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(w->geometry(), c.geometry);
        if (c.text) {
            EXPECT_EQ(TextOf(w), QString::fromUtf8(c.text));
        }
    }
}

// The order matters where siblings overlap: Label7 covers x 64 to 323 of Panel3 and the count box
// starts at 272, so the box has to come later to lie on top.
TEST_F(LayoutTest, LaterSiblingsLieAbove) {
    // Qt keeps siblings bottom to top in children(): the creation order.
    std::map<QString, std::vector<QString>> expected;
    // Grouping by parent keeps the table's order within each group, so the rows of Components must
    // stay in creation order.
    for (const Component& c : Components) {
        expected[QString::fromLatin1(c.parent)].push_back(QString::fromLatin1(c.name));
    }
    for (const auto& [parent, names] : expected) {
        std::vector<QString> actual;
        for (QObject* child : Child(parent.toLatin1().constData())->children()) {
            // children() also holds objects that are not widgets and widgets that are not in the
            // table. These are passed over, while a listed widget that is missing still makes the
            // two lists differ.
            if (child->isWidgetType() && !child->objectName().isEmpty() &&
                std::find(names.begin(), names.end(), child->objectName()) != names.end()) {
                actual.push_back(child->objectName());
            }
        }
        EXPECT_EQ(actual, names) << parent.toStdString();
    }
}

TEST_F(LayoutTest, WindowSettings) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Borvendel"));
    EXPECT_EQ(form->objectName(), QStringLiteral("Form1"));
    EXPECT_FALSE(form->windowIcon().isNull());
    // QIcon::pixmap does not scale a picture up, so a size of 32 x 32 shows that the icon really
    // holds one at least that large.
    EXPECT_EQ(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);

    auto* timer = form->SprungTimer;
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->objectName(), QStringLiteral("SprungTimer"));
    // A freshly opened window makes no jumps by itself.
    EXPECT_FALSE(timer->isEnabled());
    EXPECT_EQ(timer->interval(), 50);

    auto* spin = Child<SpinEdit>("Flohzahl");
    // The same range that the caption in Label7 states.
    EXPECT_EQ(spin->minValue(), 2);
    EXPECT_EQ(spin->maxValue(), 1000);
    auto* tempo = Child<TrackBar>("Tempo");
    EXPECT_EQ(tempo->minimum(), 1);
    EXPECT_EQ(tempo->maximum(), 50);
    // Qt's default page step is 10; with 1, Page Up and Page Down change the pace by a single
    // step.
    EXPECT_EQ(tempo->pageStep(), 1);
    EXPECT_EQ(tempo->orientation(), Qt::Horizontal);
    EXPECT_EQ(tempo->tickPosition(), QSlider::NoTicks);
}

TEST_F(LayoutTest, ScrollBarsOnlyWhenTheWindowIsSmallerThanItsContent) {
    auto* area = Child<QScrollArea>("ClientArea");
    // Scroll bars are shown or hidden while events are handled, so pending ones must run before
    // isVisible() is asked, here and after the resize.
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());

    // Too small both ways: Panel4 alone reaches to x 542 and y 961 in Client.
    form->resize(400, 500);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    // The bottom controls can be scrolled into view.
    area->ensureWidgetVisible(Child("Exit"));
    QApplication::processEvents();
    // The button's top-left corner in the viewport's coordinates, which take the scrolling into
    // account.
    const QPoint exit = Child("Exit")->mapTo(area->viewport(), QPoint(0, 0));
    EXPECT_TRUE(area->viewport()->rect().contains(exit));
}

// The order is the creation order within Panel3, with the description ahead of it. Memo1 stands at
// both ends of the list, so the ninth check proves that eight Tabs lead back to the start.
TEST_F(LayoutTest, TabCycle) {
    const char* cycle[] = {"Memo1", "refresh",    "Feedback", "Flohzahl", "Exit",
                           "Start", "StopButton", "Tempo",    "Memo1"};
    EXPECT_EQ(QApplication::focusWidget(), Child("Memo1"));
    for (const char* name : cycle) {
        // Fatal, because after one wrong stop each later comparison would be off as well.
        ASSERT_EQ(QApplication::focusWidget(), Child(name)) << name;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(LayoutTest, MemoHoldsTheDescription) {
    auto* memo = Child<QTextEdit>("Memo1");
    EXPECT_EQ(
        memo->toPlainText(),
        QString::fromUtf8("Simulation zum Kormelaufssatz\n"
                          "oder vom Ziel der max. Unordnung. (Entropie)\n"
                          "\n"
                          "Zu Beginn hat der Hund rechts alle Flöhe und der Hund links keine.\n"
                          "Beim zufälligen Aufruf eines Flohs wechselt dieser jeweils den Hund."));
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo->lineWrapMode(), QTextEdit::WidgetWidth);
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        // The mask drops the vertical alignment bits, which would otherwise spoil the comparison.
        EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    // Enter adds a line there; Tab leaves it.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    // The description has five lines, the empty one included, and Enter adds the sixth.
    EXPECT_EQ(memo->document()->blockCount(), 6);
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Child("refresh"));
}

// Undo takes back what the user typed, never the centring the window did
// when it opened.
TEST_F(LayoutTest, UndoInTheDescriptionTakesBackOnlyTheUsersEdits) {
    auto* memo = Child<QTextEdit>("Memo1");
    const QString description = memo->toPlainText();
    // Looks at each paragraph, because centring is a format of the single block and undo could
    // take it back for some of them.
    const auto expectCentred = [memo](const char* when) {
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
                << when << ", line " << b.blockNumber();
        }
    };
    // The centring itself must not be left as an undo step, or the first Ctrl+Z would remove it.
    EXPECT_FALSE(memo->document()->isUndoAvailable());
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), description);
    expectCentred("Ctrl+Z in a fresh window");

    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("xy"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("z"));
    // A paragraph made with Enter takes over the format of the one before, so the new line is
    // centred too.
    expectCentred("typed");
    // Typing may be merged into fewer undo steps than keys pressed, so the loop runs until none is
    // left instead of counting.
    while (memo->document()->isUndoAvailable()) {
        memo->undo(); // what the context menu's "Rückgängig" does
    }
    // One undo more than there are steps must change nothing.
    memo->undo();
    EXPECT_EQ(memo->toPlainText(), description);
    expectCentred("everything undone");
}

TEST_F(LayoutTest, FontsFitTheirBoxes) {
    struct Box {
        const char* name;
        int pixelSize;
        const char* widest; // the widest text the box ever shows
    };
    // The counts are at their upper limits, 1000 fleas and 4294967295 jumps. These texts are
    // written out by hand, so a change to a readout's wording has to be repeated here.
    const Box boxes[] = {
        {"Label7", 13, "Anzahl Flöhe (min. 2; max. 1000):"},
        {"Label1", 13, "Tempo:"},
        {"Label2", 13, "Flohzahl links = 1000"},
        {"Label3", 13, "Flohzahl rechts = 1000"},
        {"LabelMax", 13, "Max. links = 1000 = 100,0%"},
        {"Sprung_zahl", 13, "Anzahl Sprünge: 4294967295"},
        {"Flohzahl", 13, "1000"},
        {"Start", 11, "Start"},
        {"StopButton", 11, "Stop"},
        {"refresh", 11, "Refresh"},
        {"Feedback", 11, "kormelauf.de"},
        {"Exit", 11, "Exit"},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        QWidget* w = Child(b.name);
        EXPECT_EQ(w->font().pixelSize(), b.pixelSize);
        // QFontInfo names the font really used, where QFont gives the one asked for; a silent
        // substitute with other widths would make the measurements below meaningless.
        EXPECT_EQ(QFontInfo(w->font()).family(), QStringLiteral("Liberation Sans"));
        // As for the English texts, a button keeps 8 pixels free: Exit, 89 wide, leaves 81 for its
        // caption.
        const int room = qobject_cast<QAbstractButton*>(w) ? w->width() - 8 : w->width();
        EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(QString::fromUtf8(b.widest)), room);
        // The lowest label is Label1, with 16 pixels for a font of 13.
        EXPECT_LE(QFontMetrics(w->font()).height(), w->height());
    }
}

TEST_F(LayoutTest, LooksAsDesignedBeforeAnyCommand) {
    auto* gauge = Child<Gauge>("Prozent");
    // Full and with both colours red, the gauge looks the same along its whole length. The pixels
    // at x 1 and 400 are each one pixel in from an end of its 402 pixels.
    EXPECT_EQ(gauge->progress(), 100);
    EXPECT_EQ(gauge->foreColor(), QColor(255, 0, 0));
    EXPECT_EQ(gauge->backColor(), QColor(255, 0, 0));
    const QImage gaugePixels = gauge->grab().toImage();
    EXPECT_EQ(gaugePixels.pixelColor(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(gaugePixels.pixelColor(400, 2), QColor(255, 0, 0));

    EXPECT_EQ(Child<Label>("Label2")->text(), QString::fromUtf8("Flohzahl links: 0"));
    EXPECT_EQ(Child<Label>("Label3")->text(), QString::fromUtf8("Flohzahl rechts: 20"));
    EXPECT_EQ(Child<Label>("LabelMax")->text(), QString::fromUtf8("Max. links = 0"));
    EXPECT_EQ(Child<Label>("Sprung_zahl")->text(), QString::fromUtf8("Anzahl Sprünge = "));
    EXPECT_EQ(Child<SpinEdit>("Flohzahl")->text(), QStringLiteral("20"));
    EXPECT_EQ(Child<TrackBar>("Tempo")->position(), 10);

    // The trace area shows only the face colour of its panel.
    QWidget* panel = Child("PanelV");
    // The panel is grabbed, not the trace picture at (2, 2) on it, so that the panel's face shows
    // wherever the picture is transparent.
    const QImage trace = panel->grab(QRect(2, 2, 400, 401)).toImage();
    const QColor face = panel->palette().color(QPalette::Button);
    for (int y = 0; y < trace.height(); ++y) {
        for (int x = 0; x < trace.width(); ++x) {
            // Fatal, so that a wrong picture gives one message and not up to 160 400.
            ASSERT_EQ(trace.pixelColor(x, y), face) << x << "," << y;
        }
    }
}

TEST_F(LayoutTest, ReadoutColours) {
    struct Case {
        const char* name;
        QColor colour;
    };
    for (const Case& c :
         {Case{"Label2", QColor(0, 0, 255)}, Case{"LabelMax", QColor(0, 0, 255)},
          Case{"Label3", QColor(255, 0, 0)}, Case{"Sprung_zahl", QColor(0, 128, 0)}}) {
        EXPECT_EQ(Child(c.name)->palette().color(QPalette::WindowText), c.colour) << c.name;
        // These labels overlap: Sprung_zahl covers y 192 to 216 and Label3 starts at 208. Without
        // a filled background the text beneath could show through.
        EXPECT_TRUE(Child(c.name)->autoFillBackground()) << c.name;
    }
    // The strips below the two pictures have the colours of the counts above: blue on the left,
    // red on the right.
    EXPECT_EQ(Child<Panel>("Panel5")->color(), QColor(0, 0, 255));
    EXPECT_EQ(Child<Panel>("Panel6")->color(), QColor(255, 0, 0));
}

TEST_F(LayoutTest, PicturesAreShown) {
    for (const char* name : {"Image1", "Image2", "Image3"}) {
        const QImage image = Child(name)->grab().toImage();
        std::set<QRgb> colours;
        // Each third pixel in both directions is enough to count colours and saves most of the
        // work.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                colours.insert(image.pixel(x, y));
            }
        }
        EXPECT_GT(colours.size(), 8u) << name; // a picture, not a plain area
    }
}

// FitFrame needs no window, hence a plain TEST. The designed frame is 560 x 1007 at (1174, 409).
// Where it would stick out it is moved: on 1280 x 1024 to x = 1280 - 560 = 720 and y = 1024 - 1007
// = 17. Where the height is too small it takes the full height and grows by the scroll bar to 575:
// on 1024 x 768, x = 1024 - 575 = 449. Where even 575 does not fit, it takes the available width.
TEST(WindowPlace, DesignedPlaceWhereItFitsElseInsideTheScreen) {
    struct Case {
        // The usable part of a screen, which need not start at (0, 0): a panel at the top or a
        // second screen shifts it, and the frame has to follow.
        QRect available;
        QRect expected; // outer frame
    };
    // With a vertical scroll bar 15 pixels wide.
    const Case cases[] = {
        {{0, 0, 1920, 1440}, {1174, 409, 560, 1007}},
        {{0, 0, 1920, 1080}, {1174, 73, 560, 1007}},     // moved up
        {{0, 0, 1280, 1024}, {720, 17, 560, 1007}},      // moved left and up
        {{0, 0, 1920, 1007}, {1174, 0, 560, 1007}},      // just high enough
        {{0, 0, 1920, 1006}, {1174, 0, 575, 1006}},      // lower: wider by the scroll bar
        {{0, 0, 1024, 768}, {449, 0, 575, 768}},         // moved left to be wider
        {{0, 0, 800, 600}, {225, 0, 575, 600}},          // shrunk to the screen's height
        {{0, 30, 570, 400}, {0, 30, 570, 400}},          // as wide as there is room for
        {{0, 30, 500, 400}, {0, 30, 500, 400}},          // below a panel, shrunk both ways
        {{1920, 0, 1920, 1440}, {1920, 409, 560, 1007}}, // second screen to the right
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitFrame(c.available, 15), c.expected)
            << c.available.width() << "x" << c.available.height();
    }
}

// Placed on a screen too low for it (the test screen is 800 x 800), the
// window scrolls vertically only, and the scroll bar covers nothing of the
// content.
TEST_F(LayoutTest, OnALowScreenOnlyTheVerticalScrollBarAppearsBesideTheContent) {
    const QRect available = form->screen()->availableGeometry();
    // On a higher screen no scroll bar would be needed and the test would prove nothing.
    ASSERT_LT(available.height(), 1007) << "needs a screen lower than the window";
    // 575 is the frame's 560 and a scroll bar of 15; with less room the horizontal bar could
    // rightly appear.
    ASSERT_GE(available.width(), 575) << "needs a screen wide enough for window and scroll bar";
    form->placeOnScreen();
    QApplication::processEvents();

    auto* area = Child<QScrollArea>("ClientArea");
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // The vertical bar takes its width from the viewport. If the window had not been widened for
    // it, the content would be cut off at the right.
    EXPECT_GE(area->viewport()->width(), Child("Client")->width());
    EXPECT_LE(form->height(), available.height());
    // Scrolled to the end, the controls at the bottom are in view.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // The button's whole rectangle, not just its corner, has to be inside the viewport.
    const QRect exit(Child("Exit")->mapTo(area->viewport(), QPoint(0, 0)), Child("Exit")->size());
    EXPECT_TRUE(area->viewport()->rect().contains(exit));
}

} // namespace
