// The PDF file of a print job written beside its name and renamed once whole (FilePdfProvvisorio.h).
#include "FilePdfProvvisorio.h"

#include "platform/SalvataggioSicuro.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The steps of a save as the program's saves name them.
const QString NonCreato = QStringLiteral("Il file non può essere creato: ");
const QString NonSovrascritto = QStringLiteral("Il file esistente non può essere sovrascritto: ");
const QString Interrotto = QStringLiteral("La scrittura del file si è interrotta: ");
const QString NonSostituito =
    QStringLiteral("Il nuovo contenuto non ha potuto sostituire il file esistente, che è rimasto com'era: ");
const QString InterrottoSenzaCausa = QStringLiteral("il disco potrebbe essere pieno o non più disponibile.");

bool DelDisco(int numero)
{
    for (const CausaScrittura &c : CauseScrittura)
        if (c.numero == numero && c.delDisco)
            return true;
    return false;
}

// Why the job's writes did not reach the disk: the PDF writer keeps its device's errors to
// itself, so the disk is asked again, with bytes added to the temporary file (removed anyway).
int CausaDelDisco(const QString &provvisorio)
{
    QFile f(provvisorio);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return errno;
    const QByteArray prova(256 * 1024, '\0');
    errno = 0;
    const qint64 n = f.write(prova);
    const int numero = n == prova.size() ? 0 : errno;
    f.close();
    return numero;
}

// The permissions a new file takes (0666 less the process's mask).
QFileDevice::Permissions PermessiNuovo()
{
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    const mode_t modo = 0666 & ~maschera;
    QFileDevice::Permissions p;
    if (modo & S_IRUSR)
        p |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (modo & S_IWUSR)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (modo & S_IRGRP)
        p |= QFileDevice::ReadGroup;
    if (modo & S_IWGRP)
        p |= QFileDevice::WriteGroup;
    if (modo & S_IROTH)
        p |= QFileDevice::ReadOther;
    if (modo & S_IWOTH)
        p |= QFileDevice::WriteOther;
    return p;
}

} // namespace

bool PdfIntero(const QString &percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 misura = f.size();
    if (misura < 32 || f.read(5) != "%PDF-")
        return false;
    const qint64 dallaFine = qMin<qint64>(misura, 1024);
    if (!f.seek(misura - dallaFine))
        return false;
    QByteArray coda = f.read(dallaFine);
    while (coda.endsWith('\n') || coda.endsWith('\r') || coda.endsWith(' '))
        coda.chop(1);
    if (!coda.endsWith("%%EOF"))
        return false;
    const qsizetype segno = coda.lastIndexOf("startxref");
    if (segno < 0)
        return false;
    bool ok = false;
    const QByteArray numero = coda.mid(segno + 9, coda.size() - 5 - segno - 9).trimmed();
    const qint64 xref = numero.toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= misura - dallaFine + segno)
        return false;
    if (!f.seek(xref))
        return false;
    const QByteArray tabella = f.read(4);
    // A table, or a cross-reference stream ("n 0 obj").
    return tabella == "xref" || (!tabella.isEmpty() && std::isdigit(uchar(tabella.at(0))));
}

FilePdfProvvisorio::~FilePdfProvvisorio()
{
    Abbandona();
}

QString FilePdfProvvisorio::Apri(const QString &destinazione, QString *motivo)
{
    Abbandona();
    // Through its links to the file they name: the links stay links.
    QString reale = destinazione;
    for (int i = 0; i < 40 && QFileInfo(reale).isSymLink(); ++i)
        reale = QFileInfo(reale).symLinkTarget();
    const QFileInfo info(reale);
    const bool esisteva = info.exists() && !info.isDir();
    // What is there and may not be written is not replaced by a rename (the program's saves
    // refuse it the same way).
    errno = 0;
    if (esisteva && ::access(QFile::encodeName(reale).constData(), W_OK) != 0) {
        const int numero = errno;
        if (motivo)
            *motivo = NonSovrascritto + MotivoScrittura(reale, numero);
        return QString();
    }
    QTemporaryFile provvisorio(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    provvisorio.setAutoRemove(false);
    errno = 0;
    if (!info.absoluteDir().exists() || !provvisorio.open()) {
        const int numero = errno;
        if (motivo)
            *motivo = (esisteva ? NonSovrascritto : NonCreato) + MotivoScrittura(reale, numero);
        return QString();
    }
    const QString nome = provvisorio.fileName();
    provvisorio.close();
    QFile::setPermissions(nome, esisteva ? QFile::permissions(reale) : PermessiNuovo());
    m_destinazione = destinazione;
    m_reale = info.absoluteFilePath();
    m_provvisorio = nome;
    return nome;
}

QString FilePdfProvvisorio::Conferma()
{
    if (m_provvisorio.isEmpty())
        return QString();
    const QString destinazione = m_reale;
    const bool esisteva = QFileInfo::exists(destinazione);
    QString motivo;
    if (!PdfIntero(m_provvisorio)) {
        const int numero = CausaDelDisco(m_provvisorio);
        motivo = Interrotto + (DelDisco(numero) ? MotivoScrittura(destinazione, numero) : InterrottoSenzaCausa);
    } else {
        errno = 0;
        if (std::rename(QFile::encodeName(m_provvisorio).constData(), QFile::encodeName(destinazione).constData()) == 0) {
            m_provvisorio.clear();
            m_destinazione.clear();
            m_reale.clear();
            return QString();
        }
        const int numero = errno;
        motivo = (esisteva ? NonSostituito : NonCreato) + MotivoScrittura(destinazione, numero);
    }
    Abbandona();
    return motivo;
}

void FilePdfProvvisorio::Abbandona()
{
    if (!m_provvisorio.isEmpty())
        QFile::remove(m_provvisorio);
    m_provvisorio.clear();
    m_destinazione.clear();
    m_reale.clear();
}
