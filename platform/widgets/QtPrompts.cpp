// The program's prompts on screen: real message boxes, questions and file dialogs in
// Italian, in place of the scripted ones the tests use.
#include "QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The box wraps its text only at blanks, so a long path or a long value would run past its
// right edge: such a word may break after a path separator and, failing that, every 40
// characters. The break points are zero-width spaces, seen only on screen.
QString TestoADaCapo(const QString &testo)
{
    constexpr int parolaLunga = 40;
    const QChar spazioNullo(0x200B);
    QString r;
    r.reserve(testo.size() + testo.size() / parolaLunga + 8);
    int parola = 0;
    for (const QChar c : testo) {
        if (c.isSpace()) {
            parola = 0;
            r += c;
            continue;
        }
        if (parola >= parolaLunga) {
            r += spazioNullo;
            parola = 0;
        }
        r += c;
        ++parola;
        if ((c == QLatin1Char('/') || c == QLatin1Char('\\')) && parola > 1) {
            r += spazioNullo;
            parola = 0;
        }
    }
    return r;
}

} // namespace

Risposta QtPrompts::msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo)
{
    QMessageBox box(m_parent ? m_parent : QApplication::activeWindow());
    box.setWindowTitle(titolo.isEmpty() ? QStringLiteral("Orvanto") : titolo);
    box.setTextFormat(Qt::PlainText);
    box.setText(TestoADaCapo(testo));
    switch (icona) {
    case Icona::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    case Icona::Attenzione: box.setIcon(QMessageBox::Warning); break;
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Nessuna: break;
    }
    QPushButton *ok = nullptr, *annulla = nullptr, *si = nullptr, *no = nullptr;
    switch (pulsanti) {
    case Pulsanti::Ok: ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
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
    if (clicked && clicked == ok)
        return Risposta::Ok;
    if (clicked && clicked == si)
        return Risposta::Si;
    if (clicked && clicked == no)
        return Risposta::No;
    if (clicked && clicked == annulla)
        return Risposta::Annulla;
    // Closed with Esc or the title bar: the box's cancelling answer.
    return annulla ? Risposta::Annulla : (no ? Risposta::No : Risposta::Ok);
}

void QtPrompts::beep()
{
    QApplication::beep();
}

namespace {

// "*.ORX" as a pattern that takes any letter case: "*.[oO][rR][xX]".
QString senzaMaiuscole(const QString &modello)
{
    QString r;
    for (const QChar c : modello) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            r += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            r += c;
    }
    return r;
}

// "Nome (*.A *.b)": the name and its patterns.
bool dividi(const QString &voce, QString *nome, QStringList *modelli)
{
    const int apre = int(voce.lastIndexOf(QLatin1Char('(')));
    if (apre < 0 || !voce.trimmed().endsWith(QLatin1Char(')')))
        return false;
    *nome = voce.left(apre).trimmed();
    const QString dentro = voce.mid(apre + 1, voce.trimmed().size() - apre - 2);
    *modelli = dentro.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return !modelli->isEmpty();
}

} // namespace

QtPrompts::FiltroDialogo QtPrompts::preparaFiltro(const QString &filtro)
{
    // The dialog shows each entry as written ("Progetti (*.ORX)") but matches its patterns
    // whatever the letter case, as the user expects of "*.ORX" and "progetto.orx". The
    // dialog hides what follows the entry's name: the shown name keeps its own patterns.
    // The written patterns come first: a save dialog takes the suffix of the first pattern
    // when the user picks an entry, and "[qQ][tT][zZ]" is no suffix.
    FiltroDialogo f;
    const QStringList voci = filtro.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    for (const QString &voce : voci) {
        QString nome;
        QStringList modelli;
        if (!dividi(voce, &nome, &modelli)) {
            f.voci << voce;
            continue;
        }
        QStringList liberi = modelli;
        for (const QString &m : modelli)
            if (!liberi.contains(senzaMaiuscole(m)))
                liberi << senzaMaiuscole(m);
        f.voci << voce.trimmed() + QStringLiteral(" (") + liberi.join(QLatin1Char(' ')) + QLatin1Char(')');
        if (f.estensione.isEmpty() && f.voci.size() == 1) {
            const QString primo = modelli.first();
            if (primo.startsWith(QStringLiteral("*.")) && !primo.mid(2).contains(QLatin1Char('*'))
                && !primo.mid(2).contains(QLatin1Char('?')))
                f.estensione = primo.mid(2);
        }
    }
    return f;
}

QString QtPrompts::dialogoFile(QFileDialog &dialogo, const QString &filtro, const QString &nomeProposto)
{
    const FiltroDialogo f = preparaFiltro(filtro);
    // The program's own dialog, in the language the program loaded for it.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::HideNameFilterDetails);
    dialogo.setNameFilters(f.voci);
    if (dialogo.acceptMode() == QFileDialog::AcceptSave)
        dialogo.setDefaultSuffix(f.estensione);
    // After the filters: choosing a filter rewrites the suffix of the name shown, and the
    // name proposed keeps its own.
    if (!nomeProposto.isEmpty())
        dialogo.selectFile(nomeProposto);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().constFirst();
}

QString QtPrompts::fileApri(const QString &titolo, const QString &cartella, const QString &filtro)
{
    QFileDialog dialogo(m_parent, titolo, cartella);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return dialogoFile(dialogo, filtro);
}

QString QtPrompts::fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro)
{
    QFileDialog dialogo(m_parent, titolo);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    const QFileInfo proposto(percorsoProposto);
    QString nome;
    if (!percorsoProposto.isEmpty() && proposto.isDir()) {
        dialogo.setDirectory(percorsoProposto);
    } else if (!percorsoProposto.isEmpty()) {
        dialogo.setDirectory(proposto.absolutePath());
        nome = proposto.fileName();
    }
    return dialogoFile(dialogo, filtro, nome);
}

QString QtPrompts::inputBox(const QString &prompt, const QString &titolo, const QString &predefinito)
{
    bool ok = false;
    const QString testo = QInputDialog::getText(m_parent, titolo, prompt, QLineEdit::Normal, predefinito, &ok);
    return ok ? testo : QString();
}
