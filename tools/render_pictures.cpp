// Writes every picture of the program as a PNG into the folder named on the
// command line, the icon for the desktop files, the rest for looking at; and
// what a start shows (the tool bar, the window icon's sizes) as plain pixels
// for the program's resources, so that a start need not paint them.
//
//   render_pictures OUTPUT_DIR
//
//   pelmora-<size>.png   window icon at 16, 32, 48, 64, 128 and 256
//   tool-<i>.png         tool-bar pictures at 25 (menus: tool-<i>-16.png at 16)
//   pelmora-<size>.rgba  window icon at 16, 24, 32, 48 and 64, as the resources keep it
//   tool-<i>.rgba        tool-bar pictures at 25, as the resources keep them
//   flag-<which>.png     language flags at 16 (flag-<which>-32.png: at 32, for the About window)
//   ok.png               the OK mark at 16
//   program.png, hidden.png, credits-background.png
//                        the About window's pictures at their own sizes

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QString>
#include <cstdio>

#include "shared/pictures.h"

namespace {

bool Save(const QPixmap& pixmap, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (pixmap.isNull() || !pixmap.save(path, "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

bool SaveStored(const QPixmap& pixmap, const QDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    if (pixmap.isNull() || !file.open(QIODevice::WriteOnly) ||
        file.write(pelmora::StoredPixels(pixmap)) != qint64{pixmap.width()} * pixmap.height() * 4) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_pictures OUTPUT_DIR\n");
        return 2;
    }
    // No display is needed (or wanted) at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "render_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    bool ok = true;
    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= Save(pelmora::AppIcon(size), dir, QStringLiteral("pelmora-%1.png").arg(size));
    for (int size : pelmora::kStoredIconSizes)
        ok &= SaveStored(pelmora::AppIcon(size), dir, QStringLiteral("pelmora-%1.rgba").arg(size));
    for (int i = 0; i < pelmora::kToolPictureCount; ++i) {
        ok &= Save(pelmora::ToolPicture(i, 25), dir, QStringLiteral("tool-%1.png").arg(i));
        ok &= SaveStored(pelmora::ToolPicture(i, pelmora::kStoredToolPictureSize), dir,
                         QStringLiteral("tool-%1.rgba").arg(i));
        ok &= Save(pelmora::ToolPicture(i, 16), dir, QStringLiteral("tool-%1-16.png").arg(i));
    }
    for (int which = 0; which < pelmora::kFlagCount; ++which)
        ok &= Save(pelmora::FlagPicture(which, 16), dir, QStringLiteral("flag-%1.png").arg(which));
    for (int which = 0; which < pelmora::kFlagCount; ++which)
        ok &=
            Save(pelmora::FlagPicture(which, 32), dir, QStringLiteral("flag-%1-32.png").arg(which));
    ok &= Save(pelmora::OkMark(16), dir, QStringLiteral("ok.png"));
    ok &= Save(pelmora::ProgramPicture(), dir, QStringLiteral("program.png"));
    ok &= Save(pelmora::HiddenPicture(), dir, QStringLiteral("hidden.png"));
    ok &= Save(pelmora::CreditsBackground(), dir, QStringLiteral("credits-background.png"));
    return ok ? 0 : 1;
}
