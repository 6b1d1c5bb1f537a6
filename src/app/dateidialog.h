#pragma once

#include <QFileDialog>
#include <QPointer>

#include <functional>

// One of the editor's file dialogs, made on its first use: making one lists
// its folder, looks up the files' types and draws the style's pictures, all
// of which a start does without. Until then it keeps the folder it will
// open in.
class DateiDialog
{
public:
    using Einrichtung = std::function<void(QFileDialog &)>;

    // The dialog to be: DateiDialogAnlegen's, then set up by `einrichten`;
    // it opens in the current folder unless setDirectory names another.
    void vorbereiten(QWidget *eltern, QFileDialog::AcceptMode modus, const QStringList &filter,
                     Einrichtung einrichten);

    QFileDialog &dialog();
    QFileDialog &operator*() { return dialog(); }
    QFileDialog *operator->() { return &dialog(); }

    // The folder, read and set without making the dialog.
    QDir directory() const;
    void setDirectory(const QString &ordner);

private:
    QWidget *m_eltern = nullptr;
    QFileDialog::AcceptMode m_modus = QFileDialog::AcceptOpen;
    QStringList m_filter;
    Einrichtung m_einrichten;
    QString m_ordner;
    QPointer<QFileDialog> m_dialog;
};
