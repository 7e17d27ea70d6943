// SPDX-License-Identifier: GPL-3.0-or-later
// Kormelauf: two dogs, their fleas, and the drift from order to the even split.
#include "analysiswindow/AnalysisLauncher.h"
#include "analysiswindow/AnalysisWindow.h"
#include "app/CommandLine.h"
#include "app/Simulate.h"
#include "app/Startup.h"
#include "controls/ErrorDisplay.h"
#include "handbook/HandbookWindow.h"
#include "presentation/PresentationWindow.h"
#include "window/Borvendel.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

int OpenWindow(int argc, char* argv[], const PlatformChoice& choice, Language language,
               const CommandLine& options) {
    // Hand Qt the platform as if it had been given on the command line, so
    // that programs started from the window inherit no setting of ours.
    QByteArray platformOption = "-platform", platform = choice.platform;
    std::vector<char*> arguments;
    arguments.reserve(static_cast<std::size_t>(argc) + 3);
    for (int i = 0; i < argc; ++i) {
        arguments.push_back(argv[i]);
        if (i == 0 && !platform.isEmpty()) {
            arguments.push_back(platformOption.data());
            arguments.push_back(platform.data());
        }
    }
    arguments.push_back(nullptr);
    int count = static_cast<int>(arguments.size()) - 1;

    QApplication app(count, arguments.data());
    Translators translators;
    InstallLanguage(app, language, translators);
    KeepLeftToRight();

    std::unique_ptr<TForm1> form;
    try {
        form = std::make_unique<TForm1>();
    } catch (const std::exception& e) {
        ErrorDisplay::Show(e); // a picture that cannot be read, say
        return 1;
    }
    ApplyToWindow(options, *form);
    // "Analyse…" and F2 open the analysis window on the main window's run;
    // its times are at the main window's pace.
    AnalysisLauncher analysis(form->runRecord(),
                              [window = form.get()] { return window->jumpsPerSecond(); });
    QObject::connect(form.get(), &TForm1::analysisRequested, form.get(),
                     ErrorDisplay::Guard([&analysis] { analysis.open(); }));
    // "Handbuch…" and F1 open the handbook in the language of the texts.
    const QString handbookLanguage = QString::fromLatin1(LanguageCode(language));
    std::unique_ptr<HandbookWindow> handbook;
    form->offerHandbook();
    QObject::connect(form.get(), &TForm1::handbookRequested, form.get(),
                     ErrorDisplay::Guard([&handbook, &handbookLanguage] {
                         OpenHandbook(handbook, handbookLanguage);
                     }));
    // "Vorführung…" and F3 (or --present) open the presentation view, a
    // run of its own beside the main window's, with the command line's
    // set-up; F2 there opens the analysis of the view's run, at its pace.
    std::unique_ptr<PresentationWindow> presentation;
    std::unique_ptr<AnalysisLauncher> viewAnalysis;
    const auto openView = [&presentation, &viewAnalysis, &options] {
        const bool first = !presentation;
        OpenPresentation(presentation);
        if (!first) {
            return;
        }
        PresentationWindow* const view = presentation.get();
        view->applySetup(options.setup);
        viewAnalysis =
            std::make_unique<AnalysisLauncher>(view->record(), [view] { return view->pace(); });
        QObject::connect(view, &PresentationWindow::analysisRequested, view,
                         ErrorDisplay::Guard([&viewAnalysis] { viewAnalysis->open(); }));
    };
    form->offerPresentation();
    QObject::connect(form.get(), &TForm1::presentationRequested, form.get(),
                     ErrorDisplay::Guard(openView));
    form->placeOnScreen();
    form->show();
    if (options.present) {
        openView();
    }
    // --tab: the analysis at that tab, of the view's run with --present.
    if (!options.setup.tab.empty()) {
        AnalysisLauncher& launcher = options.present ? *viewAnalysis : analysis;
        launcher.open();
        launcher.window()->showTab(options.setup.tab);
    }
    return app.exec();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("kormelauf"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORMELAUF_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("kormelauf.de"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KORMELAUF_APP_ID));

    // The command line first, without a display: --help, --version and
    // --simulate need none. Their texts, and the core's, in the user's language.
    CommandLine options;
    PlatformChoice choice;
    Language language = Language::German;
    {
        QCoreApplication core(argc, argv);
        Translators translators;
        language = InstallUsersLanguage(core, translators);
        options = ParseCommandLine(QCoreApplication::arguments());
        // --lang: the program's language instead of the user's, its
        // messages and help included.
        if (const auto chosen = LanguageOf(options.setup.language)) {
            language = *chosen;
            QLocale::setDefault(QLocale::system()); // the user's numbers, not the first choice's
            InstallLanguage(core, language, translators);
            options = ParseCommandLine(QCoreApplication::arguments());
        }
        switch (options.action) {
        case CommandLine::Action::Exit:
            if (!options.error.isEmpty()) {
                std::fprintf(stderr, "kormelauf: %s\n", options.error.toLocal8Bit().constData());
                return options.exitCode;
            }
            // Help or version into a full disk is an error too; a reader
            // that goes away (`| head -1`) is none, as for --simulate.
            std::signal(SIGPIPE, SIG_IGN);
            if (std::fputs(options.output.toLocal8Bit().constData(), stdout) < 0 ||
                std::fflush(stdout) != 0) {
                if (errno == EPIPE) {
                    return options.exitCode;
                }
                std::fprintf(stderr, "kormelauf: %s\n",
                             OutputFailure(errno).toLocal8Bit().constData());
                return 1;
            }
            return options.exitCode;
        case CommandLine::Action::Simulate:
            return Simulate(options, stdout, stderr);
        case CommandLine::Action::Merge:
            return Merge(options, stdout, stderr);
        case CommandLine::Action::Theory:
            return Theory(options, stdout, stderr);
        case CommandLine::Action::OpenWindow:
            break;
        }
        choice = ChoosePlatform(options.platform);
        if (!choice.problem.empty()) {
            std::fprintf(stderr, "%s\n", choice.problem.c_str());
            return 1;
        }
    }
    return OpenWindow(argc, argv, choice, language, options);
}
