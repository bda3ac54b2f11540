// Pictures of the table's texts as the game shows them: each of the eight
// balloons at each of the four places, shown by DisplayMess itself, and the
// Draw label of each Draw setting, shown by DisplayDrawSu. Every picture is the
// table's whole client area; texts.png puts the balloons and the Draw label
// side by side at twice their size, and sizes.txt gives each text's width in
// the font it is drawn in against the room it has.
//
// Usage: TableTexts OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/qt/GraphicalControls.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtPump.h"

namespace {

constexpr const char* PlaceNames[4] = {"bottom", "left", "top", "right"};

QImage Grab(vek::frm_Main& table) {
    auto* peer = static_cast<vek::qt::QtFormPeer*>(table.Peer());
    return peer->Client()->grab().toImage();
}

bool Save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "TableTexts: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// One line of sizes.txt: the text, where it stands, its font and its width against its room.
QString SizeLine(const vek::forms::Label& label, const QString& where) {
    const vek::qt::ShownCaption shown = vek::qt::CaptionOf(label);
    const int stretch = shown.font.stretch() == 0 ? 100 : shown.font.stretch();
    const int width = static_cast<int>(std::ceil(QFontMetricsF(shown.font).horizontalAdvance(shown.text)));
    return QStringLiteral("%1\t%2\t%3 px\t%4 %\t%5 of %6 px\t%7\n")
        .arg(shown.text, where)
        .arg(shown.font.pixelSize())
        .arg(stretch)
        .arg(width)
        .arg(shown.room)
        .arg(width <= shown.room ? QStringLiteral("fits") : QStringLiteral("TOO WIDE"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: TableTexts OUTPUT_FOLDER\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    // The game keeps its files beside itself: give it a folder of its own.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vek-texts-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(folder);

    vek::QtPump pump;
    vek::qt::QtBackend backend;
    vek::forms::Environment env(pump, backend);
    vek::Random random(1);
    vek::AppInfo info;
    info.folder = folder;
    vek::Context ctx(env, random, info);
    ctx.userNameCall = [] { return std::optional<std::u16string>(u"player"); };

    bool ok = true;
    {
        vek::frm_Main table(ctx);
        table.Load();
        ctx.table.ActiveDone = 1;  // no name dialog
        table.Show();
        // A table in play beneath the texts: the names, a table card and the pile.
        const char16_t* names[4] = {u"あなた", u"コンピュータ１", u"コンピュータ２", u"コンピュータ３"};
        for (int p = 1; p <= 4; ++p) {
            std::u16string name = names[p - 1];
            name.resize(vek::NameLength, u' ');
            ctx.DisplayData.Name(p) = name;
        }
        table.DisplayPlayerName();
        table.img_Leave.SetPicture(table.Pictures().card[2 * 13 + 7]);
        table.img_Leave.SetVisible(true);
        table.img_Yama.SetVisible(true);
        ctx.GameData.DrawSet = 1;
        table.DisplayDrawSu();
        ctx.ConfData.OptHuki = {0, 0, -1};  // the shortest balloon time
        QApplication::processEvents();

        constexpr int Gap = 8;
        const QSize crop(128, 72), corner(124, 40);
        const int drawColumn = Gap + 4 * (2 * crop.width() + Gap);
        QImage sheet(drawColumn + 2 * corner.width() + Gap, Gap + 8 * (2 * crop.height() + Gap), QImage::Format_RGB32);
        sheet.fill(QColor(64, 64, 64));
        QPainter paint(&sheet);
        QString sizes = QStringLiteral("text\tplace\tsize\tstretch\twidth\n");
        for (int mno = vek::MessDraw; mno <= vek::MessErr; ++mno) {
            for (int place = 0; place < 4; ++place) {
                QImage shot;
                // The grab runs inside the balloon's wait, while it shows.
                QTimer::singleShot(60, [&] {
                    shot = Grab(table);
                    sizes += SizeLine(table.lbl_MessAt(place), QString::fromLatin1(PlaceNames[place]));
                });
                table.DisplayMess(place + 1, mno);
                if (shot.isNull()) {
                    std::fprintf(stderr, "TableTexts: balloon %d at the %s place was not seen\n", mno, PlaceNames[place]);
                    ok = false;
                    continue;
                }
                ok &= Save(shot, out, QStringLiteral("balloon-%1-%2.png").arg(mno).arg(PlaceNames[place]));
                QRect around(QPoint(), crop);
                around.moveCenter(vek::qt::PixelRect(table.shp_Mess(place)).center());
                paint.drawImage(QRect(QPoint(Gap + place * (2 * crop.width() + Gap), Gap + (mno - 1) * (2 * crop.height() + Gap)),
                                      2 * crop),
                                shot.copy(around));
            }
        }
        for (int set = 0; set < 4; ++set) {
            ctx.GameData.DrawSet = set;
            table.DisplayDrawSu();
            QApplication::processEvents();
            const QImage shot = Grab(table);
            sizes += SizeLine(table.lbl_Draw, QStringLiteral("Draw"));
            ok &= Save(shot, out, QStringLiteral("draw-%1.png").arg(set + 1));
            // The label's corner of the table, to the window's right edge.
            paint.drawImage(QRect(QPoint(drawColumn, Gap + set * (2 * corner.height() + Gap)), 2 * corner),
                            shot.copy(QRect(QPoint(510 - corner.width(), 336), corner)));
        }
        paint.end();
        ok &= Save(sheet, out, QStringLiteral("texts.png"));
        QFile list(QDir(out).filePath(QStringLiteral("sizes.txt")));
        if (list.open(QIODevice::WriteOnly | QIODevice::Truncate) && list.write(sizes.toUtf8()) >= 0) {
            std::printf("%s\n", qPrintable(list.fileName()));
        } else {
            std::fprintf(stderr, "TableTexts: cannot write %s\n", qPrintable(list.fileName()));
            ok = false;
        }
        ok &= !sizes.contains(QStringLiteral("TOO WIDE"));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return ok ? 0 : 1;
}
