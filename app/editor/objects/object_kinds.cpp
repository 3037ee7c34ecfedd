#include "editor/objects/kinds.h"

#include <QCoreApplication>

#include <array>

namespace pexiltrove {

namespace {

using Kind = Annotation::Kind;

// In the order of Annotation::Kind: a kind's row is found by its number.
constexpr std::array<const ObjectKind*, Annotation::kKindCount> kKinds{
    &kinds::kArrow, &kinds::kLine, &kinds::kRect,  &kinds::kEllipse,   &kinds::kHighlight, &kinds::kText,
    &kinds::kStep,  &kinds::kPen,  &kinds::kRedact, &kinds::kSpotlight, &kinds::kLoupe,     &kinds::kCallout,
};
// Every kind has its row (one more kind and this fails to build until it does).
static_assert(kKinds.size() == std::size_t(Annotation::kKindCount));

}  // namespace

std::span<const ObjectKind* const> objectKinds()
{
    return kKinds;
}

const ObjectKind& objectKind(Annotation::Kind kind)
{
    return *kKinds[std::size_t(kind)];
}

const ObjectKind* objectKindKeyed(std::string_view key)
{
    for (const ObjectKind* kind : kKinds) {
        if (key == kind->key) return kind;
    }
    return nullptr;
}

QString translatedKindText(const char* text)
{
    return text ? QCoreApplication::translate("ObjectKinds", text) : QString();
}

std::vector<std::optional<int>> stepNumbers(const Annotations& annotations)
{
    std::vector<std::optional<int>> numbers;
    numbers.reserve(annotations.size());
    int last = 0;
    for (const Annotation& a : annotations) {
        const ObjectKind& kind = objectKind(a.kind);
        if (!kind.numbered || !kind.numbered(a)) {
            numbers.emplace_back();
            continue;
        }
        last = a.number.value_or(last + 1);
        numbers.emplace_back(last);
    }
    return numbers;
}

}  // namespace pexiltrove
