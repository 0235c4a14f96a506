#pragma once
// Every protocol family of the catalogue registers its builders here.

namespace matrix {

class ProtocolRegistry;

void RegisterAllFamilies(ProtocolRegistry& registry);

}  // namespace matrix
