/*
 * Makes icons that read their image file only when Qt first needs them. BildSymbol wraps the path
 * in a VerzoegertesSymbol, and every engine query goes through bild(), which loads the file once
 * and keeps the resulting QIcon for later calls.
 */
#include "bildsymbol.h"

#include <QIconEngine>
#include <QPixmap>

namespace {

class VerzoegertesSymbol : public QIconEngine
{
public:
    explicit VerzoegertesSymbol(QString pfad) : m_pfad(std::move(pfad)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        bild().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return bild().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return bild().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return bild().availableSizes(mode, state);
    }
    bool isNull() override { return bild().isNull(); }
    QString key() const override { return QStringLiteral("VerzoegertesSymbol"); }
    // A clone copies the flag and any icon already read, so a clone made before the first draw
    // reads the file itself.
    QIconEngine *clone() const override { return new VerzoegertesSymbol(*this); }

private:
    const QIcon &bild()
    {
        // A flag rather than a null check: a path that yields no image is tried once and then
        // stays a null icon.
        if (!m_gelesen) {
            m_bild = QIcon(QPixmap(m_pfad));
            m_gelesen = true;
        }
        return m_bild;
    }

    QString m_pfad;
    QIcon m_bild;
    bool m_gelesen = false;
};

} // namespace

QIcon BildSymbol(const QString &pfad)
{
    return QIcon(new VerzoegertesSymbol(pfad));
}
