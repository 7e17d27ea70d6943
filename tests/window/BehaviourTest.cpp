// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/window/WindowFixture.h"

#include "controls/ErrorDisplay.h"
#include "controls/Gauge.h"
#include "controls/SpinEdit.h"
#include "controls/Timer.h"
#include "controls/TraceImage.h"
#include "controls/TrackBar.h"

#include "analysis/RunRecord.h"
#include "simulation/FlohModell.h"
#include "simulation/Readouts.h"
#include "simulation/Trace.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrl>

#include <sys/resource.h>
#include <unistd.h>

#include <fcntl.h>

#include <functional>
#include <string_view>
#include <vector>

namespace {

// Takes the addresses handed to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

// What the error display would have shown.
struct ShownError {
    QString title, text;
};

class BehaviourTest : public WindowFixture {
public:
    void SetUp() override {
        WindowFixture::SetUp();
        ErrorDisplay::SetPresenter([this](const QString& title, const QString& text) {
            errors.push_back({title, text});
        });
    }
    void TearDown() override {
        ErrorDisplay::SetPresenter(nullptr);
        WindowFixture::TearDown();
    }

    void Click(const char* button) { QTest::mouseClick(Child(button), Qt::LeftButton); }
    // Replaces the count box's text as a user would: select all, type.
    void TypeCount(const QString& text) {
        auto* box = Child<SpinEdit>("Flohzahl");
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Types the text where the box takes every character, else pastes it.
    void EnterCount(const QString& text) {
        const bool typeable = std::all_of(text.begin(), text.end(), [](QChar ch) {
            return ch.isDigit() || ch == QLatin1Char('+') || ch == QLatin1Char('-');
        });
        if (typeable) {
            TypeCount(text);
        } else {
            QApplication::clipboard()->setText(text);
            auto* box = Child<SpinEdit>("Flohzahl");
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        }
    }
    void PressEnterInCount() { QTest::keyClick(Child("Flohzahl"), Qt::Key_Return); }
    // One tick of the jump timer, as the timer delivers it.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            emit form->SprungTimer->timeout();
        }
    }
    QString TextOf(const char* name) { return Child<::Label>(name)->text(); }
    Raster& Trace() { return Child<TraceImage>("V")->canvas(); }

    std::vector<ShownError> errors;
};

// The run that the simulation core predicts: `jumps` jumps from `seed` with
// `count` fleas, on a fresh history and raster.
struct Prediction {
    Prediction(std::int32_t count, std::uint32_t seed, int jumps) {
        ResetTrace(model.Verlauf);
        PrepareTrace(*raster);
        model.StartRun(count);
        model.Generator.seed = seed;
        for (int i = 0; i < jumps; ++i) {
            last = model.Jump();
            PushTrace(model.Verlauf, last.percent);
        }
        Polyline curve;
        TraceCurve(model.Verlauf, curve);
        DrawTrace(*raster, curve);
        readouts = JumpReadouts(model, last, ".");
    }
    FlohModell model{};
    std::unique_ptr<Raster> raster = std::make_unique<Raster>();
    JumpResult last{};
    Readouts readouts;
};

bool SamePixels(const Raster& a, const Raster& b) {
    return std::equal(a.Bits(), a.Bits() + Raster::Width * Raster::Height, b.Bits());
}

TEST_F(BehaviourTest, StartAndEnterStartAlikeAndTenTicksShowWhatTheModelPredicts) {
    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Start");
        Reopen();
        if (byEnter) {
            Child("Flohzahl")->setFocus(Qt::TabFocusReason);
            PressEnterInCount();
            EXPECT_EQ(QApplication::focusWidget(), form.get()); // the window holds the focus
        } else {
            Click("Start");
        }
        EXPECT_TRUE(form->SprungTimer->isEnabled());
        EXPECT_FALSE(Child("Flohzahl")->isEnabled());
        EXPECT_EQ(Modell.Anzahl, 20);
        EXPECT_EQ(TextOf("Sprung_zahl"), QString());
        EXPECT_EQ(Child<Gauge>("Prozent")->progress(), 100);
        EXPECT_EQ(Child<Gauge>("Prozent")->foreColor(), QColor(0, 0, 255));
        ASSERT_TRUE(errors.empty());

        Modell.Generator.seed = 0;
        Tick(10);
        Prediction p(20, 0, 10);
        EXPECT_EQ(Child<Gauge>("Prozent")->progress(), p.last.percent);
        EXPECT_EQ(TextOf("Label2").toStdString(), *p.readouts.label2);
        EXPECT_EQ(TextOf("Label3").toStdString(), *p.readouts.label3);
        EXPECT_EQ(TextOf("LabelMax").toStdString(), *p.readouts.labelMax);
        EXPECT_EQ(TextOf("Sprung_zahl"), QString::fromUtf8("Anzahl Sprünge: 10"));
        EXPECT_TRUE(SamePixels(Trace(), *p.raster));
        // And the screen shows it: blue on the face colour.
        const QImage shown = Child("V")->grab().toImage();
        int blue = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 400; ++x) {
                blue += shown.pixelColor(x, y) == QColor(0, 0, 255);
            }
        }
        EXPECT_GT(blue, 0);
    }
}

TEST_F(BehaviourTest, CountIsBoundedBeforeTheRun) {
    struct Case {
        const char* entered; // typed, or pasted where the box would refuse a character
        bool byEnter;
        std::int32_t fleas;
        const char* shown;
    };
    const Case cases[] = {
        {"5000", true, 1000, "1000"}, {"1", true, 2, "2"},           {"0", false, 2, "2"},
        {"-5", true, 2, "2"},         {"5000", false, 1000, "1000"}, {"999", true, 999, "999"},
        {"$10", true, 16, "$10"},     {"  7", false, 7, "  7"},      {"0x7D0", true, 1000, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        Click("StopButton");
        EnterCount(QString::fromUtf8(c.entered));
        if (c.byEnter) {
            PressEnterInCount();
        } else {
            Click("Start");
        }
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(Modell.Anzahl, c.fleas);
        EXPECT_EQ(Child<SpinEdit>("Flohzahl")->text(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(form->SprungTimer->isEnabled());
    }
}

TEST_F(BehaviourTest, TextThatIsNoNumberShowsTheErrorAndStartsNothing) {
    struct Case {
        const char* locale;
        const char* text;
        bool pasted;
        const char* message;
    };
    const Case cases[] = {
        {"de_DE", "20,5", false, "'20,5' ist kein gültiger Integerwert."},
        {"C", "abc", true, "'abc' ist kein gültiger Integerwert."},
        {"C", "", false, "'' ist kein gültiger Integerwert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Reopen(QLocale(QString::fromLatin1(c.locale)));
        errors.clear();

        auto* box = Child<SpinEdit>("Flohzahl");
        if (c.pasted) {
            EnterCount(QString::fromUtf8(c.text));
        } else {
            TypeCount(QString::fromUtf8(c.text));
            if (!*c.text) {
                QTest::keyClick(box, Qt::Key_Backspace);
            }
        }
        ASSERT_EQ(box->text(), QString::fromUtf8(c.text));
        const QString label2 = TextOf("Label2");
        const std::vector<Colour> trace(Trace().Bits(), Trace().Bits() + 400 * 401);

        for (int attempt = 0; attempt < 3; ++attempt) {
            Click("Start");
            ASSERT_EQ(errors.size(), static_cast<std::size_t>(attempt + 1));
            EXPECT_EQ(errors.back().text, QString::fromUtf8(c.message));
            EXPECT_EQ(errors.back().title,
                      ErrorDisplay::ApplicationTitle(QCoreApplication::applicationFilePath()));
            EXPECT_FALSE(box->isEnabled());
            EXPECT_FALSE(form->SprungTimer->isEnabled());
        }
        EXPECT_EQ(TextOf("Label2"), label2);
        EXPECT_EQ(TextOf("Sprung_zahl"), QString::fromUtf8("Anzahl Sprünge = "));
        EXPECT_EQ(Child<Gauge>("Prozent")->foreColor(), QColor(255, 0, 0));
        EXPECT_TRUE(std::equal(trace.begin(), trace.end(), Trace().Bits()));

        // Stop leads back: the box can be corrected and a run starts.
        Click("StopButton");
        EXPECT_TRUE(box->isEnabled());
        TypeCount(QStringLiteral("30"));
        PressEnterInCount();
        EXPECT_EQ(Modell.Anzahl, 30);
        EXPECT_EQ(errors.size(), 3u);
    }
}

TEST_F(BehaviourTest, StopResetsTheMaximumAndMarksAGapInTheTrace) {
    Click("Start");
    Modell.Generator.seed = 0;
    Tick(10); // flips 1, 1, 18, 5, 6, 14, 7, 4, 8, 9: the left dog ends with 8
    EXPECT_EQ(Modell.MaxLinks, 8);
    const QString maxText = TextOf("LabelMax");

    Click("StopButton");
    EXPECT_FALSE(form->SprungTimer->isEnabled());
    EXPECT_TRUE(Child("Flohzahl")->isEnabled());
    EXPECT_EQ(Modell.MaxLinks, 0);
    EXPECT_EQ(TextOf("LabelMax"), maxText); // the old maximum stays on screen
    EXPECT_EQ(Modell.Verlauf[0], 100);

    Click("Start");
    Tick();
    EXPECT_EQ(Modell.MaxLinks, 1);
    EXPECT_EQ(TextOf("LabelMax"), QString::fromUtf8("Max. links = 1 = 5.0%"));
    // The old run's curve ends hidden at the left edge, the new one starts there.
    EXPECT_EQ(Modell.Verlauf[0], 95);
    EXPECT_EQ(Modell.Verlauf[1], 100);
    EXPECT_LT(Modell.Verlauf[2], 100);
    int oldCurve = 0;
    for (int y = 6; y < 22; ++y) {
        for (int x = 0; x < 400; ++x) {
            oldCurve += Trace().Pixel(x, y) == Blue;
        }
    }
    EXPECT_GT(oldCurve, 0);
}

TEST_F(BehaviourTest, StartDuringARunRestartsTheCountButNotTheMaximum) {
    Click("Start");
    Modell.Generator.seed = 0;
    Tick(10);
    Click("Start");
    EXPECT_EQ(TextOf("Sprung_zahl"), QString());
    Tick();
    EXPECT_EQ(TextOf("Sprung_zahl"), QString::fromUtf8("Anzahl Sprünge: 1"));
    EXPECT_EQ(Modell.MaxLinks, 8);
    EXPECT_EQ(TextOf("LabelMax"), QString::fromUtf8("Max. links = 8 = 40.0%"));
}

TEST_F(BehaviourTest, RefreshResetsTheReadoutsSliderAndTrace) {
    struct Case {
        int sliderAt;
        int intervalAfter;
    };
    for (const Case c : {Case{10, 50}, Case{25, 41}, Case{50, 41}}) {
        SCOPED_TRACE(c.sliderAt);
        Reopen();
        Click("Start");
        Tick(5);
        if (c.sliderAt != 10) {
            Child<TrackBar>("Tempo")->setPosition(c.sliderAt);
        }
        const std::uint32_t jumps = Modell.Spruenge;
        const int progress = Child<Gauge>("Prozent")->progress();

        Click("refresh");
        EXPECT_EQ(TextOf("Label2"), QString::fromUtf8("Flohzahl links = "));
        EXPECT_EQ(TextOf("Label3"), QString::fromUtf8("Flohzahl rechts = "));
        EXPECT_EQ(TextOf("LabelMax"), QString::fromUtf8("Max. links = "));
        EXPECT_EQ(TextOf("Sprung_zahl"), QString::fromUtf8("Anzahl Sprünge ="));
        EXPECT_EQ(Child<TrackBar>("Tempo")->position(), 10);
        EXPECT_EQ(form->SprungTimer->interval(), c.intervalAfter);
        EXPECT_TRUE(form->SprungTimer->isEnabled());
        EXPECT_EQ(Modell.Spruenge, jumps);
        EXPECT_EQ(Child<Gauge>("Prozent")->progress(), progress);
        for (std::int32_t e : Modell.Verlauf) {
            ASSERT_EQ(e, 100);
        }
        for (int y = 0; y < Raster::Height; ++y) {
            for (int x = 0; x < Raster::Width; ++x) {
                ASSERT_EQ(Trace().Pixel(x, y), TraceKey);
            }
        }
    }
}

TEST_F(BehaviourTest, PaceIsFiftyMillisecondsUntilTheSliderIsOperated) {
    auto* tempo = Child<TrackBar>("Tempo");
    Click("Start");
    EXPECT_EQ(tempo->position(), 10);
    EXPECT_EQ(form->SprungTimer->interval(), 50);

    // A key on the slider that leaves it where it was still sets the pace.
    tempo->setPosition(1);
    EXPECT_EQ(form->SprungTimer->interval(), 50);
    tempo->setFocus();
    QTest::keyClick(tempo, Qt::Key_Left);
    EXPECT_EQ(tempo->position(), 1);
    EXPECT_EQ(form->SprungTimer->interval(), 50);
    QTest::keyClick(tempo, Qt::Key_End);
    EXPECT_EQ(form->SprungTimer->interval(), 1);
    QTest::keyClick(tempo, Qt::Key_Left);
    EXPECT_EQ(form->SprungTimer->interval(), 2);
}

TEST_F(BehaviourTest, FirstSliderActionAtTenGivesFortyOneMilliseconds) {
    auto* tempo = Child<TrackBar>("Tempo");
    EXPECT_EQ(form->SprungTimer->interval(), 50);
    QTest::keyClick(tempo, Qt::Key_Right);
    QTest::keyClick(tempo, Qt::Key_Left);
    EXPECT_EQ(tempo->position(), 10);
    EXPECT_EQ(form->SprungTimer->interval(), 41);
}

// The window keeps the record of its run beside the model: every Start
// begins it anew from the run's seed, every tick adds the left count; Stop
// keeps it. Its pace is that of the timer, in jumps a second.
TEST_F(BehaviourTest, TheWindowRecordsItsRunAndTellsItsPace) {
    const RunRecord& record = form->runRecord();
    EXPECT_FALSE(record.Started());
    EXPECT_DOUBLE_EQ(form->jumpsPerSecond(), 20.0);

    form->setReplaySeed(7);
    TypeCount(QStringLiteral("12"));
    Click("Start");
    Tick(40);
    const Prediction expected(12, 7, 40);
    EXPECT_EQ(record.Fleas(), 12);
    EXPECT_EQ(record.Seed(), 7u);
    EXPECT_EQ(record.Jumps(), 40u);
    EXPECT_EQ(record.Current(), expected.last.left);
    Click("StopButton");
    EXPECT_EQ(record.Jumps(), 40u);

    Click("Start");
    Tick(3);
    EXPECT_EQ(record.Jumps(), 3u);
    EXPECT_EQ(record.Series().front(), 0);

    Child<TrackBar>("Tempo")->setPosition(50);
    EXPECT_DOUBLE_EQ(form->jumpsPerSecond(), 1000.0);
    Child<TrackBar>("Tempo")->setPosition(1);
    EXPECT_DOUBLE_EQ(form->jumpsPerSecond(), 20.0);
}

// A keyboard user reaches every button by Tab and clicks it with Return or
// Enter as with Space; Enter in the count box starts a run all the same.
TEST_F(BehaviourTest, ReturnAndEnterClickTheFocusedButton) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    struct Case {
        const char* button;
        Qt::Key key;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"Start", Qt::Key_Return, [&] { return form->SprungTimer->isEnabled(); }},
        {"StopButton", Qt::Key_Enter, [&] { return !form->SprungTimer->isEnabled(); }},
        {"refresh", Qt::Key_Return,
         [&] { return TextOf("Label2") == QString::fromUtf8("Flohzahl links = "); }},
        {"Feedback", Qt::Key_Enter, [&] { return catcher.urls.size() == 1; }},
        {"Exit", Qt::Key_Return, [&] { return !form->isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Reopen();
        errors.clear();
        catcher.urls.clear();
        Click("Start");
        Tick(3);
        if (std::string_view(c.button) == "Start") {
            Click("StopButton");
        }
        ASSERT_FALSE(c.done());
        QWidget* button = Child(c.button);
        button->setFocus(Qt::TabFocusReason);
        const Qt::KeyboardModifiers keypad =
            c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QTest::keyClick(button, c.key, keypad);
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(errors.empty());
    }
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

// Far more than the 32 767 characters a line edit takes by default: the box
// keeps all of it, and the error names all of it.
TEST_F(BehaviourTest, APastedLongTextIsKeptWhole) {
    QString words;
    for (int i = 0; i < 20000; ++i) {
        words += QStringLiteral("wort%1 ").arg(i);
    }
    words.chop(1);
    ASSERT_GT(words.size(), 100000);
    EnterCount(words);
    EXPECT_EQ(Child<SpinEdit>("Flohzahl")->text(), words);
    Click("Start");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text,
              QLatin1Char('\'') + words + QString::fromUtf8("' ist kein gültiger Integerwert."));
    EXPECT_FALSE(form->SprungTimer->isEnabled());
}

TEST_F(BehaviourTest, FeedbackHandsTheAddressToTheDesktop) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    Click("Feedback");
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls[0].host(), Child<QPushButton>("Feedback")->text());
    EXPECT_TRUE(errors.empty());
}

TEST_F(BehaviourTest, ExitClosesTheWindowDuringARun) {
    Click("Start");
    Tick(3);
    Click("Exit");
    EXPECT_FALSE(form->isVisible());
}

TEST_F(BehaviourTest, DecimalSeparatorFollowsTheLocale) {
    Click("Start");
    Tick();
    EXPECT_TRUE(TextOf("LabelMax").endsWith(QStringLiteral(".0%")));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    Tick();
    EXPECT_TRUE(TextOf("LabelMax").contains(QLatin1Char(','))) << TextOf("LabelMax").toStdString();
}

// Takes every free file descriptor while it lives, so that no timer can be had.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                break;
            }
            taken_.push_back(fd);
        }
    }
    ~NoFreeDescriptors() { Release(); }
    void Release() {
        for (int fd : taken_) {
            ::close(fd);
        }
        taken_.clear();
    }

private:
    std::vector<int> taken_;
};

// In a new window, clicks Start while every file descriptor is taken, so
// that the timer cannot be had; all are free again before anything is checked.
void ClickStartWithoutFreeDescriptors(BehaviourTest& test) {
    // Rehearse the path once with descriptors to spare: the undefined
    // behaviour sanitizer needs some the first time it checks a type. Then a
    // new window, whose timer has not yet asked for the system's.
    test.EnterCount(QStringLiteral("abc"));
    test.Click("Start");
    test.Click("StopButton");
    test.EnterCount(QStringLiteral("20"));
    test.Click("Start");
    test.Tick();
    test.Click("StopButton");
    test.Reopen();
    test.errors.clear();
    ASSERT_EQ(test.form->SprungTimer->fd(), -1);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 4096);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    {
        NoFreeDescriptors exhausted;
        test.Click("Start");
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
}

TEST_F(BehaviourTest, StartWithoutATimerPreparesTheRunAndSaysSo) {
    ClickStartWithoutFreeDescriptors(*this);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, QString::fromUtf8("Nicht genügend Timer verfügbar."));
    // The run is prepared, the timer counts as enabled but has none.
    EXPECT_TRUE(form->SprungTimer->isEnabled());
    EXPECT_EQ(form->SprungTimer->fd(), -1);
    EXPECT_FALSE(Child("Flohzahl")->isEnabled());
    EXPECT_EQ(Modell.Spruenge, 0u);
    EXPECT_EQ(TextOf("Sprung_zahl"), QString());
    EXPECT_EQ(Child<Gauge>("Prozent")->foreColor(), QColor(0, 0, 255));

    // A further Start repeats the start steps but asks for no timer.
    Click("Start");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(form->SprungTimer->fd(), -1);
    QTest::qWait(120);
    EXPECT_EQ(Modell.Spruenge, 0u); // no tick came

    // A slider change that changes the interval asks for the timer again,
    // and ticks come.
    Child<TrackBar>("Tempo")->setPosition(50);
    EXPECT_EQ(form->SprungTimer->interval(), 1);
    EXPECT_NE(form->SprungTimer->fd(), -1);
    for (int i = 0; i < 500 && Modell.Spruenge == 0; ++i) {
        QTest::qWait(10);
    }
    EXPECT_GT(Modell.Spruenge, 0u);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(BehaviourTest, StopAndStartLeaveTheStateWithoutATimer) {
    ClickStartWithoutFreeDescriptors(*this);
    ASSERT_EQ(errors.size(), 1u);

    Click("StopButton");
    EXPECT_FALSE(form->SprungTimer->isEnabled());
    EXPECT_TRUE(Child("Flohzahl")->isEnabled());
    Click("Start");
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(form->SprungTimer->isEnabled());
    EXPECT_NE(form->SprungTimer->fd(), -1);
}

} // namespace

#include "BehaviourTest.moc"
