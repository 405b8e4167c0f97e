// The one way every command opens a map file: Open Map, File > Open Recent, a
// map dropped on the window and a map named on the command line.
// A map of a page comes with the picture that the page shows under it (its
// <img usemap="#name">) when that picture is a file here and not the one on
// the screen; when the page leads to no such picture, the open picture stays
// and the status bar says what was looked for. When the page shows its
// picture at another size than the picture's own (its <img width height>),
// the map's coordinates are in that size: the user chooses to keep them as
// they are, to scale the map to the picture, or to open nothing.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "editing/map_scaling.h"
#include "editing/picture_size.h"
#include "shell/map_file_commands.h"
#include "shell/user_prompts.h"

namespace quorvel {

class MainWindow;

class MapOpening : public QObject {
    Q_OBJECT
public:
    // A child of `window`; the commands read the map once its picture is settled.
    MapOpening(MainWindow& window, MapFileCommands& commands);

    // What the caller knows of the map besides its file: the map of a page
    // (Open Recent keeps it) and a picture: the one it was last edited over,
    // opened when the page names no picture of its own, or one named with the
    // map (dropped with it, or on the command line), which the user chose
    // over the page's own.
    struct Known {
        std::optional<QString> mapName;
        QString picture;
        bool pictureNamed = false;
    };
    // The map's type and name (with the page's map list), its picture, then
    // the map itself. True when the map was opened.
    bool Open(const QString& file, const Known& known);
    bool Open(const QString& file) { return Open(file, Known{}); }

    // The refusal of a map with no picture to go under it.
    static QString MapNeedsPicture(const QString& file);

    // How long the status bar shows that a page's picture was not found.
    static constexpr int kNoticeMilliseconds = 30000;

private:
    // The picture to open under the map, or nothing to keep the open one;
    // `notFound` says why the page's own picture was not taken.
    struct PictureChoice {
        QString file;
        QString notFound;
        std::optional<int> shownWidth;  // the size the page shows its picture at, each side when given
        std::optional<int> shownHeight;
    };
    // How the map's coordinates become the picture's: none when they are the
    // same, or when the page gives no size.
    struct Scaling {
        ScaleFactor x;
        ScaleFactor y;
        PictureSize shown;  // the size the page shows the picture at
        PictureSize under;  // the picture's own
    };
    std::optional<Scaling> ScalingTo(const PictureChoice& picture) const;
    // The map's type and name, asked for as Open Map asks; none when there is
    // nothing to open.
    std::optional<MapFileCommands::MapChoice> ChooseMap(const QString& file, const Known& known);
    SizeAnswer AskAboutShownSize(const QString& file, const std::string& mapName, const Scaling& scaling);
    bool PutPictureUnderMap(const QString& file, const PictureChoice& picture);
    // The size of the picture the map will lie over, when it can be read.
    std::optional<PictureSize> SizeUnder(const PictureChoice& picture) const;
    PictureChoice ChoosePicture(const QString& file, bool isPage, const std::string& mapName, const Known& known) const;
    bool IsOpenPicture(const QString& file) const;

    MainWindow& window_;
    MapFileCommands& commands_;
};

}  // namespace quorvel
