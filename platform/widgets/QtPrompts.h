#pragma once
// The program's prompts: real message boxes and file dialogs.

#include <QStringList>

#include "platform/Prompts.h"

class QFileDialog;
class QWidget;

class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override;
    void beep() override;
    QString fileApri(const QString &titolo, const QString &cartella, const QString &filtro) override;
    // The file dialogs are the program's own (translated with the rest of Qt). Their
    // patterns match whatever the letter case; a name saved without an extension gets
    // the one of the first pattern ("*.ORX").
    QString fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro) override;
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override;

    // What the dialogs get from a filter in Qt's form: the entries as the dialog takes
    // them and the extension a saved name gets.
    struct FiltroDialogo
    {
        QStringList voci;
        QString estensione;
    };
    static FiltroDialogo preparaFiltro(const QString &filtro);

private:
    QString dialogoFile(QFileDialog &dialogo, const QString &filtro, const QString &nomeProposto = QString());

    QWidget *m_parent;
};
