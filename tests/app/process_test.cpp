// The built program as a process, started as a user starts it.

#include <QProcess>
#include <QProcessEnvironment>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

// The defaults describe a run that never started: not ended, crashed, code -1. An early return
// therefore can't pass for a good run.
struct Outcome {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out, err;
};

// Runs the program with changes to this process's environment (an empty
// value removes the variable) and waits for it to end.
Outcome RunProgram(const std::vector<std::pair<QString, QString>>& changes) {
    // Starts from the full environment of the test process, so variables not named in the changes
    // reach the program as they are.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : changes)
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PELMORA_EXECUTABLE), {});
    Outcome r;
    // With no process there is nothing to wait for or read. The untouched defaults make the
    // caller's check of ended fail.
    if (!p.waitForStarted()) return r;
    r.ended = p.waitForFinished(30000);
    // After 30 seconds the program counts as hung. It is killed and waited for, so that what it
    // wrote until then can still be read and shown in the failure message.
    if (!r.ended) {
        p.kill();
        p.waitForFinished();
    }
    r.status = p.exitStatus();
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST(Process, closing_the_main_window_ends_the_program_whatever_else_is_shown) {
    const Outcome r = RunProgram({
        {"QT_QPA_PLATFORM", "offscreen"},
        {"QT_PLUGIN_PATH", PELMORA_TEST_PLUGIN_DIR},
        {"QT_QPA_GENERIC_PLUGINS",
         "pelmora-driver:Schwingkreis1+Permeabilitt1+RCu1+Umrechnungminch1+Info1+Help1"},
    });
    ASSERT_TRUE(r.ended) << "still running after its main window closed\n" << r.out.toStdString();
    EXPECT_EQ(r.status, QProcess::NormalExit);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The count matches the six names joined by plus signs in the plugin setting above.
    EXPECT_TRUE(r.out.contains("windows shown besides the main window: 6")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("asked to close 1 time")) << r.out.toStdString();
}

TEST(Process, where_no_display_can_be_reached_it_ends_with_one_plain_sentence) {
    const struct {
        const char *lang, *display, *sentence;
    } cases[] = {
        {"en_GB.UTF-8", "", "Pelmora needs a graphical desktop, but no display could be reached."},
        {"de_DE.UTF-8", ":4719",
         "Pelmora braucht eine grafische Arbeitsoberfl\u00e4che, aber es ist keine Anzeige "
         "erreichbar."},
        {"fr_FR.UTF-8", "",
         "Pelmora a besoin d'un bureau graphique, mais aucun affichage n'est accessible."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        // LC_ALL and LC_MESSAGES take precedence over LANG, so both are removed to let the case's
        // LANG choose the language. The German case names a display instead of removing DISPLAY,
        // which covers an unreachable display beside a missing one.
        const Outcome r = RunProgram({{"QT_QPA_PLATFORM", ""},
                                      {"XDG_SESSION_TYPE", ""},
                                      {"WAYLAND_DISPLAY", ""},
                                      {"DISPLAY", c.display},
                                      {"LC_ALL", ""},
                                      {"LC_MESSAGES", ""},
                                      {"LANG", c.lang}});
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(r.status, QProcess::NormalExit) << "not an abort";
        EXPECT_EQ(r.code, 1);
        // Compared whole, so one further line from Qt on the error channel would fail the test.
        EXPECT_EQ(r.err, QString::fromUtf8(c.sentence) + u'\n');
        EXPECT_TRUE(r.out.isEmpty());
    }
}

}  // namespace
}  // namespace pelmora::testing
