// The program's prompts on screen: real message boxes, questions and file dialogs in
// Italian, in place of the scripted ones the tests use.
#include "QtPrompts.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>

namespace {

// The box wraps its text only at blanks, so a long path or a long value would run past its
// right edge: such a word may break after a path separator and, failing that, every 40
// characters. The break points are zero-width spaces, seen only on screen. A short word
// (a unit as "N/mm²", a date, a short name) fits a line and is never broken: a word joiner,
// unseen too, follows each of its "/".
QString TestoADaCapo(const QString &testo)
{
    constexpr int parolaLunga = 40;
    constexpr int parolaCorta = 24;
    const QChar spazioNullo(0x200B);
    const QChar unisci(0x2060);
    QString r;
    r.reserve(testo.size() + testo.size() / parolaLunga + 8);
    qsizetype i = 0;
    while (i < testo.size()) {
        if (testo[i].isSpace()) {
            r += testo[i++];
            continue;
        }
        qsizetype fine = i;
        while (fine < testo.size() && !testo[fine].isSpace())
            ++fine;
        if (fine - i <= parolaCorta) {
            // The toolkit itself would break after "/": a word joiner holds the word together.
            for (; i < fine; ++i) {
                r += testo[i];
                if (testo[i] == QLatin1Char('/') && i + 1 < fine)
                    r += unisci;
            }
            continue;
        }
        int parola = 0;
        for (; i < fine; ++i) {
            const QChar c = testo[i];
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
    }
    return r;
}

// The part of `testo` a box of `larghezza` pixels shows in at most `righe` lines of `carattere`,
// cut with "…" when the rest does not fit; the whole text when it fits.
QString TestoCheEntra(const QString &testo, const QFont &carattere, int larghezza, int righe)
{
    const QString ellissi(QChar(0x2026));
    int usate = 0;
    qsizetype inizio = 0;
    while (inizio <= testo.size()) {
        qsizetype fine = testo.indexOf(QLatin1Char('\n'), inizio);
        if (fine < 0)
            fine = testo.size();
        const QString paragrafo = testo.mid(inizio, fine - inizio);
        QTextLayout layout(paragrafo, carattere);
        QTextOption opzione;
        opzione.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opzione);
        layout.beginLayout();
        for (QTextLine riga = layout.createLine(); riga.isValid(); riga = layout.createLine()) {
            riga.setLineWidth(larghezza);
            if (++usate >= righe) {
                // The last line there is room for: what it holds, less room for "…".
                const bool resto = riga.textStart() + riga.textLength() < paragrafo.size() || fine < testo.size();
                layout.endLayout();
                if (!resto)
                    return testo;
                QString taglio = testo.left(inizio + riga.textStart() + riga.textLength());
                const qsizetype togli = std::min<qsizetype>(taglio.size() - (inizio + riga.textStart()), 2);
                taglio.chop(togli);
                while (!taglio.isEmpty() && (taglio.back().isSpace() || taglio.back() == QChar(0x200B)))
                    taglio.chop(1);
                return taglio + ellissi;
            }
        }
        layout.endLayout();
        if (fine >= testo.size())
            break;
        inizio = fine + 1;
    }
    return testo;
}

} // namespace

Risposta QtPrompts::msgBox(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo)
{
    QWidget *proprietario = m_parent ? m_parent : QApplication::activeWindow();
    QMessageBox box(proprietario);
    box.setWindowTitle(titolo.isEmpty() ? QStringLiteral("Orvanto") : titolo);
    box.setTextFormat(Qt::PlainText);
    switch (icona) {
    case Icona::Critico: box.setIcon(QMessageBox::Critical); break;
    case Icona::Domanda: box.setIcon(QMessageBox::Question); break;
    case Icona::Attenzione: box.setIcon(QMessageBox::Warning); break;
    case Icona::Informazione: box.setIcon(QMessageBox::Information); break;
    case Icona::Nessuna: break;
    }
    // The box fits its screen: a text taller than the room left by the title, the buttons
    // and the detail area is cut with "…", and the whole text is in the scrolling detail.
    // The box is at most half the screen wide (and 500 pixels): the text is measured a
    // little narrower than its label can be.
    const QScreen *schermo = proprietario ? proprietario->screen() : QGuiApplication::primaryScreen();
    const QRect area = schermo ? schermo->availableGeometry() : QRect(0, 0, 800, 600);
    const QString aCapo = TestoADaCapo(testo);
    const QFontMetrics fm(box.font());
    const int larghezza = std::max(120, std::min(area.width() / 2, 500) - 140);
    constexpr int spazioAltro = 300; // title bar, margins, buttons and the detail area when open
    const int righe = std::max(3, (area.height() - spazioAltro) / std::max(1, fm.lineSpacing()));
    const QString mostrato = TestoCheEntra(aCapo, box.font(), larghezza, righe);
    box.setText(mostrato);
    if (mostrato != aCapo)
        box.setDetailedText(testo);

    // Every button has its key (Alt and the underlined letter).
    QPushButton *ok = nullptr, *annulla = nullptr, *si = nullptr, *no = nullptr;
    switch (pulsanti) {
    case Pulsanti::Ok: ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole); break;
    case Pulsanti::OkAnnulla:
        ok = box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
        annulla = box.addButton(QStringLiteral("&Annulla"), QMessageBox::RejectRole);
        break;
    case Pulsanti::SiNo:
        si = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        break;
    case Pulsanti::SiNoAnnulla:
        si = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        annulla = box.addButton(QStringLiteral("&Annulla"), QMessageBox::RejectRole);
        break;
    }
    // Esc and the title bar give the box's cancelling answer, the detail button or not.
    box.setEscapeButton(annulla ? annulla : (no ? no : ok));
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

// The file list as the program's language writes it, whatever the system's: Qt's file
// model writes sizes and dates in the system's language ("21.13 KiB", "14 Dec 2026") and
// names a folder by a text Qt's Italian translation lacks ("Folder").
class ElencoFileItaliano : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The file model's columns.
    enum Colonna
    {
        Nome,
        Dimensione,
        Tipo,
        Data
    };

    QVariant data(const QModelIndex &indice, int ruolo) const override
    {
        const auto *file = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (!file || ruolo != Qt::DisplayRole || indice.column() == Nome)
            return QIdentityProxyModel::data(indice, ruolo);
        const QModelIndex origine = mapToSource(indice);
        const QFileInfo info = file->fileInfo(origine);
        const QLocale lingua; // the program's: Italian
        switch (indice.column()) {
        case Dimensione:
            return info.isDir() ? QString() : lingua.formattedDataSize(file->size(origine));
        case Tipo:
            return info.isDir() ? QStringLiteral("Cartella") : QIdentityProxyModel::data(indice, ruolo);
        case Data:
            return lingua.toString(file->lastModified(origine), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(indice, ruolo);
        }
    }
};

// Every file dialog of the program: its own (not the desktop's), its list in Italian.
void Prepara(QFileDialog &dialogo)
{
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    const QDir cartella = dialogo.directory();
    dialogo.setProxyModel(new ElencoFileItaliano(&dialogo));
    dialogo.setDirectory(cartella);
    // The size, type and date take what they show, their Italian titles included, which are
    // longer than the toolkit's English widths; the name keeps its width, and the dialog is
    // wide enough for all four where the screen allows.
    if (auto *albero = dialogo.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *testata = albero->header();
        for (const int c : {ElencoFileItaliano::Dimensione, ElencoFileItaliano::Tipo, ElencoFileItaliano::Data})
            testata->setSectionResizeMode(c, QHeaderView::ResizeToContents);
        const QScreen *schermo = dialogo.screen() ? dialogo.screen() : QGuiApplication::primaryScreen();
        const int larghezza = qMax(dialogo.width(), albero->fontMetrics().horizontalAdvance(QLatin1Char('w')) * 95);
        if (schermo)
            dialogo.resize(qMin(larghezza, schermo->availableGeometry().width() - 40), dialogo.height());
    }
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
    Prepara(dialogo);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    return dialogoFile(dialogo, filtro);
}

QString QtPrompts::fileSalva(const QString &titolo, const QString &percorsoProposto, const QString &filtro)
{
    QFileDialog dialogo(m_parent, titolo);
    Prepara(dialogo);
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
