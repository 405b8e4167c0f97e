// The name of a map, which an HTML map needs (<map name> and the
// <img usemap="#..."> that points at it): one rule for the editor and for
// quorvel-map, so that neither ever writes a map without a name.
#pragma once

#include <string>
#include <string_view>

#include "editing/map_model.h"

namespace quorvel {

// The name of a map that has no file and no name of its own yet.
inline constexpr std::string_view kUnnamedMapName = "map";

// A map name made from a file's name: the part after the last "/" without its
// last extension ("site.map" gives "site"), less what a map name cannot hold
// (ASCII whitespace, which HTML forbids in it, and control characters);
// kUnnamedMapName when nothing is left.
std::string MapNameFromFile(std::string_view path);

// `mapName`, or kUnnamedMapName when it is empty: what a writer puts into
// <map name> and usemap.
std::string_view WrittenMapName(std::string_view mapName);

// The name the map has now: its own, else its file's (a map read from an NCSA
// or CERN file, as quorvel-map names it when converting), else
// kUnnamedMapName (a new map until it is first saved).
std::string MapNameOf(const MapModel& doc);

// The name offered when the map is saved as HTML into `savedFile`: its own,
// else, for a map that has a file, that file's, else that of `savedFile`.
std::string ProposedMapName(const MapModel& doc, std::string_view savedFile);

}  // namespace quorvel
