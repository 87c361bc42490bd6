// SettingsFile over QSettings' INI format, written beside the old file and renamed over it.
#include "SettingsFile.h"

#include "KitPrivate.h"
#include "StatusText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

// Reads an INI file once into a map of strings, and from then on answers and changes values in
// that map alone. Numbers are kept as text and parsed when asked for. Nothing reaches the disk
// until Save, which writes the whole map to a temporary file and renames that over the old one.
SettingsFile::SettingsFile(const char* relativePath)
    : path((QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + ToQString(relativePath))
               .toStdString())
{
    const QFileInfo file(QString::fromStdString(path));
    if (!file.exists())
        return;
    // Only a regular file is read: a FIFO would hold the program up, and a folder is no file.
    readWhole = file.isFile() && file.isReadable();
    if (!readWhole)
        return;
    const QSettings reader(file.filePath(), QSettings::IniFormat);
    readWhole = reader.status() == QSettings::NoError;
    for (const QString& key : reader.allKeys()) {
        const QVariant value = reader.value(key);
        if (value.canConvert<QString>())
            values[key.toStdString()] = value.toString().toStdString();
    }
}

std::string SettingsFile::String(const char* key, const char* fallback) const
{
    const auto found = values.find(key);
    return found != values.end() ? found->second : std::string(fallback ? fallback : "");
}

int32 SettingsFile::Int32(const char* key, int32 fallback) const
{
    const auto found = values.find(key);
    if (found == values.end())
        return fallback;
    // toInt clears ok for text that is not wholly a number or does not fit, so "12" gives 12 but
    // "12px" gives the fallback.
    bool ok = false;
    const int32 value = QString::fromStdString(found->second).toInt(&ok);
    return ok ? value : fallback;
}

void SettingsFile::SetString(const char* key, const std::string& value) { values[key] = value; }

void SettingsFile::SetInt32(const char* key, int32 value) { values[key] = std::to_string(value); }

status_t SettingsFile::Save() const
{
    const QFileInfo target(QString::fromStdString(path));
    // When the folder cannot be made although its path exists, something other than a folder has
    // that name.
    if (!QDir().mkpath(target.absolutePath()))
        return QFileInfo(target.absolutePath()).exists() ? B_NOT_A_DIRECTORY : B_PERMISSION_DENIED;
    // The temporary file lies in the target's own folder because rename cannot move a file between
    // file systems. Its destructor deletes it on each early return below.
    QTemporaryFile beside(target.absoluteFilePath() + ".XXXXXX");
    if (!beside.open())
        return B_PERMISSION_DENIED;
    // Closing keeps the file and its unique name, which QSettings then opens for itself.
    beside.close();
    {
        QSettings writer(beside.fileName(), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            writer.setValue(QString::fromStdString(key), QString::fromStdString(value));
        // Writes now instead of in the writer's destructor, so that a failure shows in status()
        // before the old file is replaced.
        writer.sync();
        if (writer.status() != QSettings::NoError)
            return B_ERROR;
    }
    if (std::rename(beside.fileName().toLocal8Bit().constData(), path.c_str()) != 0)
        return StatusFromErrno(errno);
    // The file now bears the target's name, so the temporary object has nothing left to delete.
    beside.setAutoRemove(false);
    return B_OK;
}
