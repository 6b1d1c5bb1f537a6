#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace art {

// The dark rim of the tool bar pictures.
inline const QColor Outline(36, 36, 44);

// A tool's picture on the tool bar and in the menu. Each file in
// werkzeugsymbole/ draws one into a clear 16 x 16 picture and announces it
// with a WerkzeugSymbol object; generate_icons writes it as
// toolbar/<id in lower case>.png, where the tool of that id finds it.
class WerkzeugSymbol
{
public:
    using Zeichnen = std::function<void(QPainter &)>;

    WerkzeugSymbol(const QString &id, Zeichnen zeichnen);

    // Every announced picture, by id.
    static const std::vector<const WerkzeugSymbol *> &alle();

    QString id;
    Zeichnen zeichnen;
};

} // namespace art
