#pragma once
// Per-user store of text settings addressed by application name, section and key,
// in place of the system registry. Section and key names match without regard to
// letter case; any key text works (leading blanks, accents, '=', ...).
// Every change is written at once, atomically, to one UTF-8 text file.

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

    // Points the store at another file and reloads it (test hook).
    void setFilePath(const QString &path);
    QString filePath() const;

    QString value(const QString &app, const QString &section, const QString &key,
                  const QString &defaultValue = QString()) const;
    bool contains(const QString &app, const QString &section, const QString &key) const;
    // Writes one value; returns false when the file could not be written.
    bool setValue(const QString &app, const QString &section, const QString &key,
                  const QString &value);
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
    bool save();
    int find(const QString &app, const QString &section, const QString &key) const;

    QString m_path;
    QVector<Entry> m_entries;
    QString m_lastError;
};

// Shorthands in the shape of the old GetSetting/SaveSetting calls.
QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value);
bool DeleteSetting(const QString &app, const QString &section, const QString &key = QString());
