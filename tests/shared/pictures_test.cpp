// The pictures a start shows without painting them: the tool bar's and the
// window icon's, painted by the drawing code when the program is built and
// kept in its resources. What the windows show must be exactly what that
// code paints in the running program, in the program's own font.

#include "shared/pictures.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "support/program_fixture.h"

namespace pelmora::testing {
namespace {

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(ProgramTest, tool_bar_and_window_icon_show_the_stored_pictures_the_drawing_code_paints) {
    Start("de_DE.UTF-8");
    const QIcon icon = QApplication::windowIcon();
    const struct {
        const char* what;
        QPixmap shown;
        QPixmap stored;
        QPixmap painted;
    } cases[] = {
        {"ToolButton1", F().ToolButton1->icon().pixmap(25), StoredToolPicture(0),
         ToolPicture(0, 25)},
        {"ToolButton2", F().ToolButton2->icon().pixmap(25), StoredToolPicture(1),
         ToolPicture(1, 25)},
        {"ToolButton3", F().ToolButton3->icon().pixmap(25), StoredToolPicture(2),
         ToolPicture(2, 25)},
        {"ToolButton5", F().ToolButton5->icon().pixmap(25), StoredToolPicture(3),
         ToolPicture(3, 25)},
        {"ToolButton6", F().ToolButton6->icon().pixmap(25), StoredToolPicture(4),
         ToolPicture(4, 25)},
        {"icon 16", icon.pixmap(16), AppIconSet().pixmap(16), AppIcon(16)},
        {"icon 24", icon.pixmap(24), AppIconSet().pixmap(24), AppIcon(24)},
        {"icon 32", icon.pixmap(32), AppIconSet().pixmap(32), AppIcon(32)},
        {"icon 48", icon.pixmap(48), AppIconSet().pixmap(48), AppIcon(48)},
        {"icon 64", icon.pixmap(64), AppIconSet().pixmap(64), AppIcon(64)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.stored.isNull());
        EXPECT_EQ(Pixels(c.stored), Pixels(c.painted));
        EXPECT_EQ(Pixels(c.shown), Pixels(c.painted));
    }
}

}  // namespace
}  // namespace pelmora::testing
