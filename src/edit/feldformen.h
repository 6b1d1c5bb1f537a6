#pragma once

#include "feldentwurf.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <span>

#include <vector>

// The cells on the straight line between two cells, both included, each
// step to a cell that touches the last (Bresenham): a fast drag leaves no
// holes.
std::vector<QPoint> FeldLinie(QPoint von, QPoint bis);

// The same line with every step to a cell that shares an edge with the last:
// a road or river of one field stays connected for the game.
std::vector<QPoint> FeldLinie4(QPoint von, QPoint bis);

// The brush's shapes: a square of fields, or the disc of fields whose
// centres lie within the brush's radius.
enum class PinselForm : std::uint8_t { Eckig, Rund };
inline constexpr int MinPinselGroesse = 1;
inline constexpr int MaxPinselGroesse = 9;

// The cells a brush of `groesse` fields across covers with `mitte` under
// the pointer; an even size reaches one field further right and down.
std::vector<QPoint> PinselAbdruck(QPoint mitte, int groesse, PinselForm form);

// The cells the brush sweeps moving along `weg` (cells each touching the
// last), each once; the footprint at the first cell is left out, it was
// painted before.
std::vector<QPoint> PinselSpur(std::span<const QPoint> weg, int groesse, PinselForm form);

// The cells of the ellipse inscribed in a rectangle of cells, filled: those
// whose centres lie inside it.
std::vector<QPoint> EllipsenZellen(const FeldRaster &raster, QRect zellen);

// The cells of the region of fields drawn with the same image as the field
// in `start` (the start-up map's meadow codes 0..3 are one region), joined by
// their edges, across page borders. Empty when `start` names no field.
std::vector<QPoint> FuellBereich(const FeldEntwurf &entwurf, const FeldRaster &raster, QPoint start);

// The region the fill tool fills with `code` from `start`. With `kanten`, a
// tile of another terrain than the start's fills everything of that terrain
// to all four corners (water over a meadow covers its trees too); otherwise,
// as FuellBereich, what is drawn alike.
std::vector<QPoint> FuellFlaeche(const FeldEntwurf &entwurf, const FeldRaster &raster, QPoint start,
                                 std::uint8_t code, bool kanten);

// The cells of a rectangle (as ZellRechteck gives it), cut to the grid.
std::vector<QPoint> RechteckZellen(const FeldRaster &raster, QRect zellen);

// The rectangle spanned by two cells, both included.
QRect ZellRechteck(QPoint a, QPoint b);
