#include "editor/model/annotation.h"

namespace pexiltrove {

std::vector<std::optional<int>> stepNumbers(const Annotations& annotations)
{
    std::vector<std::optional<int>> numbers;
    numbers.reserve(annotations.size());
    int last = 0;
    for (const Annotation& a : annotations) {
        if (a.kind != Annotation::Kind::Step) {
            numbers.emplace_back();
            continue;
        }
        last = a.number.value_or(last + 1);
        numbers.emplace_back(last);
    }
    return numbers;
}

}  // namespace pexiltrove
