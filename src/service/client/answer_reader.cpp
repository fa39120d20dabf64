#include "service/client/answer_reader.hpp"

#include <vector>

namespace morvex::service {
namespace {

using Json = nlohmann::json;

/// Where a string may be cut: not inside a character's UTF-8 bytes.
std::size_t characterStartAtOrBefore(const std::string& text, std::size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

/// Builds the tree of an answer as the parser reads it, and only of what the bounds keep. A value that its array or
/// object has no room for is skipped whole, its own elements with it, without a node made for any of them.
class BoundedBuilder {
public:
    explicit BoundedBuilder(const AnswerBounds& bounds) : bounds_(bounds) {}

    Json take() { return std::move(root_); }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(Json::number_integer_t value) { return add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return add(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return add(value); }
    bool binary(Json::binary_t&) { return false; }
    bool string(Json::string_t& text) { return bounded(text) && add(std::move(text)); }
    bool key(Json::string_t& name) {
        if (skipping_ > 0) return true;
        key_ = std::move(name);
        return bounded(key_);
    }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }

private:
    struct Open {
        Json* container;
        std::size_t kept = 0;
    };

    /// False if the text is longer than a call may keep and not to be cut.
    bool bounded(std::string& text) const {
        if (text.size() <= bounds_.textBytes) return true;
        if (!bounds_.cutTexts) return false;
        text.resize(characterStartAtOrBefore(text, bounds_.textBytes));
        return true;
    }

    /// Whether the container being read has room for one more, which then counts.
    bool roomForOne() {
        if (open_.empty()) return true;
        Open& open = open_.back();
        return open.kept++ < (open.container->is_array() ? bounds_.elements : bounds_.members);
    }

    /// Where the next value goes, or null if it is skipped.
    Json* place(Json value) {
        if (open_.empty()) return &(root_ = std::move(value));
        Json& container = *open_.back().container;
        if (container.is_array()) return &container.emplace_back(std::move(value));
        return &(container[key_] = std::move(value));
    }

    bool add(Json value) {
        if (skipping_ > 0 || !roomForOne()) return true;
        if (++values_ > bounds_.values) return false;
        place(std::move(value));
        return true;
    }

    bool open(Json container) {
        if (++levels_ > kMostAnswerLevels) return false;
        if (skipping_ > 0 || !roomForOne()) return ++skipping_, true;
        if (++values_ > bounds_.values) return false;
        open_.push_back({place(std::move(container))});
        return true;
    }

    bool close() {
        --levels_;
        if (skipping_ > 0) return --skipping_, true;
        open_.pop_back();
        return true;
    }

    const AnswerBounds& bounds_;
    Json root_;
    std::vector<Open> open_; ///< The containers being read, outermost first. Each is inside the one before.
    std::string key_;
    int levels_ = 0;
    int skipping_ = 0; ///< Levels inside a value being skipped, its own included.
    std::size_t values_ = 0;
};

} // namespace

Answer readAnswer(std::string_view text, const AnswerBounds& bounds) {
    BoundedBuilder builder(bounds);
    if (!Json::sax_parse(text, &builder)) return {};
    Json envelope = builder.take();
    if (!envelope.is_object() || !envelope["code"].is_number_integer()) return {};
    const auto code = envelope["code"].get<ErrorCode>();
    if (code == ErrorCode::Success && !envelope["result"].is_object()) return {};
    return {code, std::move(envelope["result"])};
}

} // namespace morvex::service
