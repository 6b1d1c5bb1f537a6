#include "dateidialog.h"

#include "dateispalten.h"

void DateiDialog::vorbereiten(QWidget *eltern, QFileDialog::AcceptMode modus, const QStringList &filter,
                              Einrichtung einrichten)
{
    m_eltern = eltern;
    m_modus = modus;
    m_filter = filter;
    m_einrichten = std::move(einrichten);
    // Where a dialog made now would open: later ones would follow the
    // folder of whichever file dialog was last accepted.
    m_ordner = QDir::currentPath();
}

QFileDialog &DateiDialog::dialog()
{
    if (!m_dialog) {
        m_dialog = DateiDialogAnlegen(m_eltern, m_modus, m_filter);
        m_dialog->setDirectory(m_ordner);
        if (m_einrichten)
            m_einrichten(*m_dialog);
    }
    return *m_dialog;
}

QDir DateiDialog::directory() const
{
    return m_dialog ? m_dialog->directory() : QDir(m_ordner);
}

void DateiDialog::setDirectory(const QString &ordner)
{
    if (m_dialog)
        m_dialog->setDirectory(ordner);
    else
        m_ordner = ordner;
}
