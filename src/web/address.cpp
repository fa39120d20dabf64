/*
 * Splits web addresses and resolves references against them. parse() is strict about the origin
 * and puts it in lower case, but takes the path and query nearly as they come. resolve() cuts the
 * reference, fills its gaps from this address and joins the parts again. It returns plain text,
 * which has to go through parse() to become an address again, and it relies on the leading slash
 * that parse() gives every target.
 */
#include "web/address.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace morvex {
namespace {

std::string lowered(std::string text) {
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

/// A reference cut as RFC 3986's appendix B cuts it; a part that is absent is not the same as one that is empty.
struct Reference {
    std::optional<std::string> scheme, authority;
    std::string path;
    std::optional<std::string> query, fragment;
};

/// By hand, not by the appendix's expression: a server's redirect may be as long as a head, and the standard library's
/// regular expressions take stack for each character they match.
Reference cut(std::string_view text) {
    Reference parts;
    // Cuts the mark and all after it off the text, so each call sees only what the one before has
    // left.
    const auto takeAfter = [&text](char mark) -> std::optional<std::string> {
        const std::size_t at = text.find(mark);
        if (at == std::string_view::npos) return std::nullopt;
        std::string part(text.substr(at + 1));
        text = text.substr(0, at);
        return part;
    };
    // The fragment goes first because it may hold a question mark: "a#b?c" has the fragment "b?c"
    // and no query.
    parts.fragment = takeAfter('#');
    parts.query = takeAfter('?');
    // A colon after a slash belongs to the path, as in "a/b:c", and a leading one ends no scheme.
    if (const std::size_t colon = text.find_first_of(":/");
        colon != 0 && colon != std::string_view::npos && text[colon] == ':') {
        parts.scheme = std::string(text.substr(0, colon));
        text.remove_prefix(colon + 1);
    }
    if (text.starts_with("//")) {
        const std::size_t end = std::min(text.find('/', 2), text.size());
        parts.authority = std::string(text.substr(2, end - 2));
        text.remove_prefix(end);
    }
    parts.path = text;
    return parts;
}

/// RFC 3986, 5.2.4.
std::string withoutDotSegments(std::string_view in) {
    std::string out;
    // Turns "/a/b" into "/a". Without a slash, rfind gives npos and the minimum makes the erase do
    // nothing.
    const auto dropLastSegment = [&out] { out.erase(std::min(out.size(), out.rfind('/'))); };
    // "/a/b/../c" first moves "/a" and "/b" to the output; "/../" then drops "/b" and leaves "/c"
    // to be read, which gives "/a/c".
    while (!in.empty()) {
        if (in.starts_with("../")) {
            in.remove_prefix(3);
        } else if (in.starts_with("./")) {
            in.remove_prefix(2);
        } else if (in.starts_with("/./")) {
            in.remove_prefix(2);
        } else if (in == "/.") {
            in = "/";
        } else if (in.starts_with("/../")) {
            in.remove_prefix(3);
            dropLastSegment();
        } else if (in == "/..") {
            in = "/";
            dropLastSegment();
        } else if (in == "." || in == "..") {
            in = {};
        } else {
            // The search starts at 1 to keep the leading slash with its segment, so at least one
            // character is taken and the loop ends.
            const std::size_t end = std::min(in.size(), in.find('/', 1));
            out += in.substr(0, end);
            in.remove_prefix(end);
        }
    }
    return out;
}

} // namespace

std::string WebAddress::resolve(std::string_view reference) const {
    const Reference relative = cut(reference);
    const std::size_t queryStart = target.find('?');
    const std::string basePath = target.substr(0, queryStart);
    const auto baseQuery =
        queryStart == std::string::npos ? std::nullopt : std::optional<std::string>(target.substr(queryStart + 1));

    Reference to{.scheme = relative.scheme ? relative.scheme : scheme, .fragment = relative.fragment};
    if (relative.scheme || relative.authority) {
        to.authority = relative.authority;
        to.path = withoutDotSegments(relative.path);
        to.query = relative.query;
    } else {
        to.authority = host + port;
        // Read from "/a?q", the reference "#x" keeps both path and query, while "?y" keeps only
        // the path.
        if (relative.path.empty()) {
            to.path = basePath;
            to.query = relative.query ? relative.query : baseQuery;
        } else {
            // Merged: every base path here has at least its root.
            const std::string merged = relative.path.starts_with('/')
                                           ? relative.path
                                           : basePath.substr(0, basePath.rfind('/') + 1) + relative.path;
            // From "/a/b", the reference "../c" is merged to "/a/../c" and becomes "/c".
            to.path = withoutDotSegments(merged);
            to.query = relative.query;
        }
    }
    std::string text = *to.scheme + ':';
    if (to.authority) text += "//" + *to.authority;
    text += to.path;
    // A query that is present but empty still writes its question mark.
    if (to.query) text += '?' + *to.query;
    if (to.fragment) text += '#' + *to.fragment;
    return text;
}

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return std::nullopt;
    text = text.substr(0, text.find('#'));
    // Without "://" the sum wraps round to 2, which does no harm: the pattern below then rejects
    // the text.
    const std::size_t pathStart = std::min(text.find_first_of("/?", text.find("://") + 3), text.size());

    static const std::regex kOrigin(R"((https?)://([a-z0-9.-]+|\[[0-9a-f:]+\])(:[0-9]{1,5})?)");
    constexpr std::size_t kLongestOrigin = 300;
    // Only the origin is lowered, since the case of a path can matter.
    const std::string origin = lowered(std::string(text.substr(0, pathStart)));
    std::smatch parts;
    // The length is tested first, so the expression never runs on a long text.
    if (origin.size() > kLongestOrigin || !std::regex_match(origin, parts, kOrigin)) return std::nullopt;

    const std::string target(text.substr(pathStart));
    return WebAddress{parts[1], parts[2], parts[3], target.starts_with('/') ? target : '/' + target};
}

bool WebAddress::isLoopback() const {
    in_addr number{};
    if (::inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

} // namespace morvex
