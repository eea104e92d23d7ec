#pragma once
// The program's prompts: real message boxes and file dialogs.

#include "platform/Prompts.h"

class QWidget;

class QtPrompts : public Prompts
{
public:
    explicit QtPrompts(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    Risposta msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo) override;
    void beep() override;
    QString fileApri(const QString &titolo, const QString &cartella, const QString &filtro) override;
    QString fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro) override;
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override;

private:
    QWidget *m_parent;
};
