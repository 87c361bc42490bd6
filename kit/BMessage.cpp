// BMessage fields stored as byte vectors under their type code.
#include "BMessage.h"

#include "Entry.h"

#include <cstring>

// Stores values as raw bytes in named fields, each a type code with a list of items. The typed Add
// methods turn their value into bytes and end in Add, where a field's first item fixes its type
// and later items must match. The Find methods go through one lookup that checks name, type and
// index, and write their result only on success. Pointers handed out by FindString and FindData
// lead into the message's own storage, so they must not be used after the message or the field is
// gone.
status_t BMessage::Add(const char* name, type_code type, const void* data, size_t size)
{
    if (name == nullptr || (data == nullptr && size > 0))
        return B_BAD_VALUE;
    // This creates the field if the name is new. A type mismatch can arise only on a field that
    // already holds items, so a refused value leaves no empty field behind.
    Field& field = fields[name];
    if (field.items.empty())
        field.type = type;
    else if (field.type != type)
        return B_BAD_TYPE;
    const uint8* bytes = static_cast<const uint8*>(data);
    // A size of zero is allowed, even with null data, and stores an empty item.
    field.items.emplace_back(bytes, bytes + size);
    return B_OK;
}

status_t BMessage::Find(const char* name, type_code type, int32 index, const std::vector<uint8>** item) const
{
    if (name == nullptr)
        return B_BAD_VALUE;
    auto it = fields.find(name);
    if (it == fields.end())
        return B_NAME_NOT_FOUND;
    // B_ANY_TYPE accepts whatever type the field has.
    if (type != B_ANY_TYPE && it->second.type != type)
        return B_BAD_TYPE;
    // The sign is tested before the cast, which would turn -1 into a huge index. A field with
    // three items accepts 0 to 2.
    if (index < 0 || size_t(index) >= it->second.items.size())
        return B_BAD_INDEX;
    *item = &it->second.items[size_t(index)];
    return B_OK;
}

status_t BMessage::AddInt32(const char* name, int32 value) { return Add(name, B_INT32_TYPE, &value, sizeof value); }

status_t BMessage::AddString(const char* name, const char* text)
{
    if (text == nullptr)
        return B_BAD_VALUE;
    // The terminating zero is stored too, so "abc" takes 4 bytes and FindString can return the
    // stored bytes directly as a C string.
    return Add(name, B_STRING_TYPE, text, std::strlen(text) + 1);
}

status_t BMessage::AddRef(const char* name, const entry_ref* ref)
{
    if (ref == nullptr)
        return B_BAD_VALUE;
    const std::string flat = ref->Flatten();
    // The flattened ref is stored without a terminator; the item's size gives its length.
    return Add(name, B_REF_TYPE, flat.data(), flat.size());
}

status_t BMessage::AddData(const char* name, type_code type, const void* data, ssize_t numBytes, bool /*isFixedSize*/,
                           int32 /*count*/)
{
    // A negative count would become a huge size once cast to size_t.
    if (numBytes < 0)
        return B_BAD_VALUE;
    return Add(name, type, data, size_t(numBytes));
}

status_t BMessage::FindInt32(const char* name, int32* value) const { return FindInt32(name, 0, value); }

status_t BMessage::FindInt32(const char* name, int32 index, int32* value) const
{
    const std::vector<uint8>* item = nullptr;
    status_t status = Find(name, B_INT32_TYPE, index, &item);
    if (status == B_OK)
        std::memcpy(value, item->data(), sizeof *value);
    return status;
}

status_t BMessage::FindString(const char* name, const char** text) const
{
    const std::vector<uint8>* item = nullptr;
    status_t status = Find(name, B_STRING_TYPE, 0, &item);
    if (status == B_OK)
        *text = reinterpret_cast<const char*>(item->data());
    return status;
}

status_t BMessage::FindRef(const char* name, entry_ref* ref) const
{
    const std::vector<uint8>* item = nullptr;
    status_t status = Find(name, B_REF_TYPE, 0, &item);
    // The string is built from both ends of the item, not up to a zero byte, and the caller gets a
    // ref of its own.
    if (status == B_OK)
        *ref = entry_ref::Unflatten(std::string(item->begin(), item->end()));
    return status;
}

status_t BMessage::FindData(const char* name, type_code type, const void** data, ssize_t* numBytes) const
{
    return FindData(name, type, 0, data, numBytes);
}

// The size reported is the stored one, so for a string it counts the terminating zero.
status_t BMessage::FindData(const char* name, type_code type, int32 index, const void** data, ssize_t* numBytes) const
{
    const std::vector<uint8>* item = nullptr;
    status_t status = Find(name, type, index, &item);
    if (status == B_OK) {
        *data = item->data();
        *numBytes = ssize_t(item->size());
    }
    return status;
}

status_t BMessage::ReplaceInt32(const char* name, int32 value)
{
    auto it = fields.find(name ? name : "");
    if (it == fields.end())
        return B_NAME_NOT_FOUND;
    if (it->second.type != B_INT32_TYPE)
        return B_BAD_TYPE;
    // Only the first item is replaced; further items under the name keep their values.
    it->second.items.at(0).assign(reinterpret_cast<const uint8*>(&value),
                                  reinterpret_cast<const uint8*>(&value) + sizeof value);
    return B_OK;
}

// Removes the field with all its items and its type, so the name can then be used for another
// type. A null name is looked up as an empty one.
status_t BMessage::RemoveName(const char* name) { return fields.erase(name ? name : "") ? B_OK : B_NAME_NOT_FOUND; }
