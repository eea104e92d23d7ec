#include "SettingsStore.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

// File layout: one entry per line, four fields separated by TAB:
//   application <TAB> section <TAB> key <TAB> value
// Backslash, TAB, CR and LF inside a field are written as \\, \t, \r, \n.
// A line starting with '#' is a comment.

namespace {

QString escape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString unescape(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        QChar c = s.at(i);
        if (c == QLatin1Char('\\') && i + 1 < s.size()) {
            QChar n = s.at(++i);
            if (n == QLatin1Char('t')) out += QLatin1Char('\t');
            else if (n == QLatin1Char('n')) out += QLatin1Char('\n');
            else if (n == QLatin1Char('r')) out += QLatin1Char('\r');
            else out += n;
        } else {
            out += c;
        }
    }
    return out;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

SettingsStore::SettingsStore()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    m_path = QDir(dir).filePath(QStringLiteral("Orvanto/impostazioni.txt"));
    load();
}

SettingsStore &SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

void SettingsStore::setFilePath(const QString &path)
{
    m_path = path;
    load();
}

QString SettingsStore::filePath() const
{
    return m_path;
}

void SettingsStore::load()
{
    m_entries.clear();
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char('\t'));
        if (parts.size() != 4)
            continue;
        Entry e{unescape(parts[0]), unescape(parts[1]), unescape(parts[2]), unescape(parts[3])};
        const int at = find(e.app, e.section, e.key);
        if (at >= 0)
            m_entries[at].value = e.value;
        else
            m_entries.append(e);
    }
}

bool SettingsStore::save()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) {
        m_lastError = f.errorString();
        return false;
    }
    QByteArray data = "# Orvanto settings: application, section, key, value separated by TAB\n";
    for (const Entry &e : m_entries) {
        data += (escape(e.app) + QLatin1Char('\t') + escape(e.section) + QLatin1Char('\t')
                 + escape(e.key) + QLatin1Char('\t') + escape(e.value) + QLatin1Char('\n'))
                    .toUtf8();
    }
    if (f.write(data) != data.size() || !f.commit()) {
        m_lastError = f.errorString();
        return false;
    }
    m_lastError.clear();
    return true;
}

int SettingsStore::find(const QString &app, const QString &section, const QString &key) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (sameName(e.app, app) && sameName(e.section, section) && sameName(e.key, key))
            return i;
    }
    return -1;
}

QString SettingsStore::value(const QString &app, const QString &section, const QString &key,
                             const QString &defaultValue) const
{
    const int at = find(app, section, key);
    return at >= 0 ? m_entries.at(at).value : defaultValue;
}

bool SettingsStore::contains(const QString &app, const QString &section, const QString &key) const
{
    return find(app, section, key) >= 0;
}

bool SettingsStore::setValue(const QString &app, const QString &section, const QString &key,
                             const QString &value)
{
    const int at = find(app, section, key);
    if (at >= 0)
        m_entries[at].value = value;
    else
        m_entries.append(Entry{app, section, key, value});
    return save();
}

bool SettingsStore::removeKey(const QString &app, const QString &section, const QString &key)
{
    const int at = find(app, section, key);
    if (at < 0)
        return true;
    m_entries.removeAt(at);
    return save();
}

bool SettingsStore::removeSection(const QString &app, const QString &section)
{
    const auto before = m_entries.size();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [&](const Entry &e) {
                                       return sameName(e.app, app) && sameName(e.section, section);
                                   }),
                    m_entries.end());
    return before == m_entries.size() ? true : save();
}

QVector<QPair<QString, QString>> SettingsStore::section(const QString &app, const QString &section) const
{
    QVector<QPair<QString, QString>> out;
    for (const Entry &e : m_entries)
        if (sameName(e.app, app) && sameName(e.section, section))
            out.append({e.key, e.value});
    return out;
}

QString GetSetting(const QString &app, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    return SettingsStore::instance().value(app, section, key, defaultValue);
}

bool SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value)
{
    return SettingsStore::instance().setValue(app, section, key, value);
}

bool DeleteSetting(const QString &app, const QString &section, const QString &key)
{
    if (key.isNull())
        return SettingsStore::instance().removeSection(app, section);
    return SettingsStore::instance().removeKey(app, section, key);
}
