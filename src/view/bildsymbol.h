#pragma once

#include <QIcon>

// An icon from an image file of the resources, read when it is first drawn:
// the buttons of palettes not shown and the items of menus not opened cost
// a start nothing. Its type is known, so no type database is consulted.
QIcon BildSymbol(const QString &pfad);
