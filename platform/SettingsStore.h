#pragma once
// Per-user store of text settings addressed by application name, section and key,
// in place of the system registry. Section and key names match without regard to
// letter case; any key text works (leading blanks, accents, '=', ...).
// Every change is written at once, atomically, to one UTF-8 text file; a change whose
// write fails is undone, so what is read always matches the file.
// Only a regular file is the store's: where its name stands for a folder, a device, a pipe
// or a socket (a link followed to what it names), nothing is read from it or written in its
// place, and nothing waits on it; the store holds no value and every write fails, as for a
// file that cannot be written, in words that name the cause.
// The file is read whole or not at all: one larger than the store ever writes, or one that is
// not the store's text (bytes that are no UTF-8 characters, a NUL), or one that cannot be
// read, is kept aside under a name of its own beside it and replaced by a fresh one; the
// start-up says so once (AvvisoImpostazioni). Where it cannot be kept aside, it is not used.

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QPair>

class SettingsStore
{
public:
    // The store used by the program; its file is under the user's config folder
    // unless setFilePath() pointed it elsewhere (tests do).
    static SettingsStore &instance();

    // Points the store at another file and reloads it (a host program names its own; tests
    // do). Returns why the file is not used, in the words that follow its name in a message
    // ("non è un file regolare (è una coda ...): le impostazioni non vi si leggono né
    // scrivono."); empty when it is used, also when it is not there yet (the first write
    // makes it).
    QString setFilePath(const QString &path);
    QString filePath() const;
    // Why the file is not used, as setFilePath() said (or as found at a write since); empty
    // when it is used.
    QString motivoFileNonUsato() const { return m_nonUsato; }
    // What is not done with a file the store does not use, in the words that follow its
    // reason ("non è un file regolare (...): " and this).
    static QString usoDelFile() { return QStringLiteral("le impostazioni non vi si leggono né scrivono."); }
    // What became of a file that could not be read and was kept aside, in the words that
    // follow its name in a message ("non può essere letto: ... È stato conservato come: ...");
    // empty when the file was read (or was not there).
    QString avvisoLettura() const { return m_avviso; }
    // The largest file the store reads: far beyond what it writes (some hundred entries, some
    // thousand with every window and list it keeps).
    static constexpr qint64 DimensioneMassima = qint64(16) << 20;
    // The program named in the file's first line ("Orvanto" unless set).
    void setProgramName(const QString &name) { m_programName = name; }

    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    bool contains(const QString &app, const QString &section, const QString &key) const;
    // Writes one value; returns false, and keeps the old value, when the file could not
    // be written.
    bool setValue(const QString &app, const QString &section, const QString &key, const QString &value);
    struct Voce
    {
        QString section, key, value;
    };
    // Writes several values with one write of the file: all of them or none.
    bool setValues(const QString &app, const QVector<Voce> &voci);
    bool removeKey(const QString &app, const QString &section, const QString &key);
    bool removeSection(const QString &app, const QString &section);
    // Keys and values of one section, in the order they were first written.
    QVector<QPair<QString, QString>> section(const QString &app, const QString &section) const;

    // The error text of the last failed write, for the caller's message.
    QString lastError() const { return m_lastError; }

private:
    struct Entry
    {
        QString app, section, key, value;
    };
    SettingsStore();
    void load();
    // Keeps the file that could not be read (`causa`) aside and starts a fresh one.
    void accantona(const QString &causa);
    bool save();
    qsizetype find(const QString &app, const QString &section, const QString &key) const;
    void put(const QString &app, const QString &section, const QString &key, const QString &value);
    void reindex();
    // Runs a change, writes the file, and undoes the change when the write fails.
    template <class Change> bool change(Change &&c);

    QString m_path;
    QString m_programName = QStringLiteral("Orvanto");
    QVector<Entry> m_entries;
    QHash<QString, qsizetype> m_index; // folded names -> position in m_entries
    QString m_lastError;
    QString m_nonUsato; // why the file is neither read nor written; empty when it is used
    QString m_avviso;   // what became of a file that could not be read
};

// Reads a settings file's bytes from `dev`, never more than `massimo` of them: the text, or
// why it is not the store's (too large, judged by the size before anything is read and by
// what is read; a failed read; bytes that are not UTF-8 text).
struct TestoImpostazioni
{
    QString testo;
    QString errore; // empty when read
};
TestoImpostazioni LeggiTestoImpostazioni(QIODevice &dev, qint64 massimo = SettingsStore::DimensioneMassima);

// The start-up's word on the settings file: shown once when the file could not be read (kept
// aside and replaced, or not used at all), naming the file and the cause; a later failed
// write of the same file is then not told again. Nothing is shown when the file was read.
void AvvisoImpostazioni();

// Shorthands in the shape of the old GetSetting/SaveSetting calls. A failed write is
// reported to the user once, through the prompts; the next one again only after a
// write has succeeded in between.
QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
bool SaveSettings(const QString &app, const QVector<SettingsStore::Voce> &voci);
bool DeleteSetting(const QString &app, const QString &section, const QString &key = QString());
