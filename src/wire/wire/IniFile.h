#pragma once
// INI files of sections of key=value lines, read and written with the
// semantics of the private-profile functions: sections and keys compare
// case-insensitively, the first match wins, values are trimmed and lose
// their surrounding quotes, ';' starts a comment, the file and the section
// are created on write. Nothing is cached: every call reads or writes the
// file, so two instances on one file see each other's writes. The file is
// GBK text.
#include <QString>

namespace torvelle {

class IniFile {
public:
    // The path may be written the Windows way (backslashes).
    QString INIFileName() const { return path_; }
    void setINIFileName(const QString& path) { path_ = path; }

    void WriteIniKey(const QString& section, const QString& key, const QString& value);
    // The value, at most 1,023 bytes of it; "" when the file, section or key is missing.
    QString GetIniKey(const QString& section, const QString& key) const;
    void DelIniKey(const QString& section, const QString& key);
    void DelIniSec(const QString& section);

    // folder without its trailing backslashes + "\" + file without its leading ones.
    static QString JoinPath(QString folder, QString file);
    void SetIniPath(const QString& folder, const QString& file) { path_ = JoinPath(folder, file); }

private:
    QString path_;
};

} // namespace torvelle
