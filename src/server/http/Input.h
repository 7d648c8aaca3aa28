#pragma once

#include <limits>

#include "server/http/Message.h"

/// Checked reading of what a client sent. Whatever is malformed, missing, of the wrong type or out of range throws a
/// 400 `Refusal` that names the member.
namespace server {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MinInt = std::numeric_limits<int>::min();

[[noreturn]] void RefuseMember(std::string_view name);

Json ParseJson(std::string_view text);
Json ParseObject(std::string_view text);
/// The bytes of one member's value exactly as they stand in the text of a well-formed object; empty when absent.
std::string RawMember(std::string_view object, std::string_view name);

/// What a grown-up's command stores must be UTF-8, as every text that a client sends is.
void RequireUtf8(std::string_view text, std::string_view name);

/// Null counts as absent.
bool Has(const Json& object, const char* name);
const Json& ReadObject(const Json& object, const char* name);
const Json& ReadList(const Json& object, const char* name);
std::string ReadText(const Json& object, const char* name, std::size_t maxBytes = 256);
/// Empty when absent.
std::string ReadOptionalText(const Json& object, const char* name);
int ReadInt(const Json& object, const char* name, int min = MinInt, int max = MaxInt);
/// An id that comes as a number or as its decimal text.
int ReadId(const Json& object, const char* name);
/// False when absent.
bool ReadFlag(const Json& object, const char* name);

/// Whether `value` is built like `example`. A list's example holds one element, a map's the single member "*". Whole
/// numbers must fit 32 bits unless the example does not. Members may be missing or unknown; texts and records may be
/// null.
bool HasShape(const Json& value, const Json& example);

/// Returns the new count, which stops at the largest number that the client can read.
int AddTo(Json& counter, int amount);

} // namespace server
