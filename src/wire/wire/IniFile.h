#pragma once
// INI files of sections of key=value lines, read and written with the
// semantics of the private-profile functions: sections and keys compare
// case-insensitively, the first match wins, values are trimmed and lose
// their surrounding quotes, ';' starts a comment, the file and the section
// are created on write. Nothing is cached: every call reads or writes the
// file, so two instances on one file see each other's writes. The file is
// GBK text.
#include <QList>
#include <QString>

#include <map>
#include <utility>

namespace torvelle {

// The keys of one section as they stood when it was read.
class IniSection {
public:
    // As GetIniKey gives it; "" when the key is missing.
    QString value(const QString& key) const;

private:
    friend class IniFile;
    std::map<QString, QString> values_;   // by case-folded key, the first of each
};

class IniFile {
public:
    // The path may be written the Windows way (backslashes).
    QString INIFileName() const { return path_; }
    void setINIFileName(const QString& path) { path_ = path; }

    void WriteIniKey(const QString& section, const QString& key, const QString& value);
    // The value, at most 1,023 bytes of it; "" when the file, section or key is missing.
    QString GetIniKey(const QString& section, const QString& key) const;
    // Many keys of one section in order, the file as that many WriteIniKey
    // calls leave it, from one read and one write.
    void WriteIniKeys(const QString& section, const QList<std::pair<QString, QString>>& entries);
    // A section for reading many keys from one read of the file.
    IniSection GetIniSection(const QString& section) const;
    void DelIniKey(const QString& section, const QString& key);
    void DelIniSec(const QString& section);

    // folder without its trailing backslashes + "\" + file without its leading ones.
    static QString JoinPath(QString folder, QString file);
    void SetIniPath(const QString& folder, const QString& file) { path_ = JoinPath(folder, file); }

private:
    QString path_;
};

} // namespace torvelle
