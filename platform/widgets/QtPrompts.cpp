#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

Risposta QtPrompts::msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo)
{
    QMessageBox box(m_parent ? m_parent : QApplication::activeWindow());
    box.setWindowTitle(titolo.isEmpty() ? QStringLiteral("Orvanto") : titolo);
    box.setText(testo);
    switch (icona) {
    case Icona::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    case Icona::Attenzione: box.setIcon(QMessageBox::Warning); break;
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Nessuna: break;
    }
    QPushButton *ok = nullptr, *annulla = nullptr, *si = nullptr, *no = nullptr;
    switch (pulsanti) {
    case Pulsanti::Ok:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        break;
    case Pulsanti::OkAnnulla:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    case Pulsanti::SiNo:
        si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        break;
    case Pulsanti::SiNoAnnulla:
        si = box.addButton(QStringLiteral("Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        annulla = box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
        break;
    }
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked && clicked == ok) return Risposta::Ok;
    if (clicked && clicked == si) return Risposta::Si;
    if (clicked && clicked == no) return Risposta::No;
    if (clicked && clicked == annulla) return Risposta::Annulla;
    // Closed with Esc or the title bar: the box's cancelling answer.
    return annulla ? Risposta::Annulla : (no ? Risposta::No : Risposta::Ok);
}

void QtPrompts::beep()
{
    QApplication::beep();
}

QString QtPrompts::fileApri(const QString &titolo, const QString &cartella, const QString &filtro)
{
    return QFileDialog::getOpenFileName(m_parent, titolo, cartella, filtro);
}

QString QtPrompts::fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro)
{
    return QFileDialog::getSaveFileName(m_parent, titolo, percorsoProposto, filtro);
}

QString QtPrompts::inputBox(const QString &prompt, const QString &titolo, const QString &predefinito)
{
    bool ok = false;
    const QString testo = QInputDialog::getText(m_parent, titolo, prompt, QLineEdit::Normal, predefinito, &ok);
    return ok ? testo : QString();
}
