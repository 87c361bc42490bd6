// ImageExport: writing a bitmap into the file that a save panel's confirmation names.
#pragma once

class BBitmap;
class BMessage;

// Encodes bitmap with the confirmation's "translator_id" and "translator_format" into the file
// "name" in "directory"; returns silently when a field is missing. The file is written beside
// the target and put in its place only once it is complete, so a failed save leaves an existing
// file as it was. Failures are told in an alert: "Could not create file." when the file cannot
// be made there (a name that is not a plain file name included), "Could not save the image."
// when the encoding or the writing fails. The bitmap stays the caller's.
void SaveBitmapImage(BBitmap* bitmap, BMessage* message);
