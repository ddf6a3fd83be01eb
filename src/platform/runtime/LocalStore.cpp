/*
 * Holds a tree of stored values in memory and mirrors it to a JSON file. The constructor loads the
 * file if there is one, set and clear touch only memory, and flush writes the whole tree back.
 * Conversion recurses through lists and records in both directions and carries aliases in wrapper
 * objects. A file that does not hold a JSON object is moved aside, and if that fails, flush
 * refuses to write for the rest of the store's life.
 */
#include "platform/runtime/LocalStore.h"

#include "platform/runtime/PrivateFile.h"
#include "platform/runtime/QtText.h"
#include "platform/runtime/Trace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace platform {

namespace {

// The file is JSON. A value with an alias is wrapped: {"$alias": "CardVO", "$value": {...}}.
constexpr QStringView ALIAS_KEY = u"$alias";
constexpr QStringView VALUE_KEY = u"$value";

QJsonValue toJson(const StoredValue& value);

struct JsonWriter {
    // No value is written as JSON null, which fromJson turns back into an empty value.
    QJsonValue operator()(std::monostate) const { return {}; }
    QJsonValue operator()(bool flag) const { return flag; }
    QJsonValue operator()(double number) const { return number; }
    QJsonValue operator()(const std::string& text) const { return toQt(text); }

    QJsonValue operator()(const StoredValue::List& items) const {
        QJsonArray array;
        for (const auto& item : items) {
            array.append(toJson(item));
        }
        return array;
    }

    QJsonValue operator()(const StoredValue::Record& fields) const {
        QJsonObject object;
        for (const auto& [name, field] : fields) {
            object.insert(toQt(name), toJson(field));
        }
        return object;
    }
};

QJsonValue toJson(const StoredValue& value) {
    QJsonValue json = std::visit(JsonWriter{}, value.content());
    // A record with x = 1 is written as {"x":1}, and under the alias "P" as
    // {"$alias":"P","$value":{"x":1}}.
    if (value.alias().empty()) {
        return json;
    }
    QJsonObject wrapper;
    wrapper.insert(ALIAS_KEY, toQt(value.alias()));
    wrapper.insert(VALUE_KEY, json);
    return wrapper;
}

StoredValue fromJson(const QJsonValue& json, std::string alias = {});

StoredValue listFromJson(const QJsonArray& array, std::string alias) {
    StoredValue::List items;
    for (const auto& item : array) {
        items.push_back(fromJson(item));
    }
    return StoredValue::list(std::move(items), std::move(alias));
}

StoredValue recordFromJson(const QJsonObject& object, std::string alias) {
    // The wrapper is dropped here and its alias passed down to the list or record inside. If
    // "$value" is absent, the lookup gives an undefined value, which fromJson reads as none.
    if (object.contains(ALIAS_KEY)) {
        return fromJson(object[VALUE_KEY], object[ALIAS_KEY].toString().toStdString());
    }
    StoredValue::Record fields;
    for (auto field = object.begin(); field != object.end(); ++field) {
        fields.emplace_back(field.key().toStdString(), fromJson(field.value()));
    }
    return StoredValue::record(std::move(fields), std::move(alias));
}

StoredValue fromJson(const QJsonValue& json, std::string alias) {
    switch (json.type()) {
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        return json.toDouble();
    case QJsonValue::String:
        return json.toString().toStdString();
    case QJsonValue::Array:
        return listFromJson(json.toArray(), std::move(alias));
    case QJsonValue::Object:
        return recordFromJson(json.toObject(), std::move(alias));
    default:
        return {};
    }
}

bool isTaken(const std::filesystem::path& path) {
    std::error_code ignored;
    // Examines a symbolic link itself and not its target, so a dangling link also counts as taken.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool removeFile(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    // Removing a file that does not exist is no error, so flushing an empty store that was never
    // saved succeeds.
    if (error) {
        traceError("Could not remove " + path.string() + ": " + error.message());
    }
    return !error;
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path file) : _file(std::move(file)) {
    if (!isTaken(_file)) {
        return;
    }
    // A file that exists but cannot be read becomes empty text, which is no JSON object, so it is
    // set aside just like a malformed one.
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(readWholeFile(_file).value_or("")));
    if (document.isObject()) {
        _data = fromJson(document.object());
    } else {
        setAside();
    }
}

void LocalStore::set(std::string_view field, StoredValue value) {
    _data.set(field, std::move(value));
}

void LocalStore::clear() {
    // An empty record, not an empty value: flush recognises it by its lack of fields and removes
    // the file.
    _data = StoredValue::record();
}

bool LocalStore::flush() {
    if (_wouldOverwriteUnreadableFile) {
        traceError("Not writing over the unreadable " + _file.string());
        return false;
    }
    if (const auto* fields = _data.asRecord(); fields != nullptr && fields->empty()) {
        return removeFile(_file);
    }
    return replacePrivateFile(_file,
                              QJsonDocument(toJson(_data).toObject()).toJson(QJsonDocument::Compact).toStdString());
}

void LocalStore::setAside() {
    std::string aside;
    int number = 0;
    // Renaming could replace an earlier rescued file, so the number rises until a name is free:
    // with -1 and -2 taken, the file becomes ".unreadable-3".
    do {
        aside = _file.string() + ".unreadable-" + std::to_string(++number);
    } while (isTaken(aside));

    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    // After a failed rename the old file is still in place, and this flag keeps flush from
    // replacing or removing it.
    _wouldOverwriteUnreadableFile = static_cast<bool>(error);
    traceError("Could not read " + _file.string() + (error ? "" : "; it is kept as " + aside));
}

}  // namespace platform
