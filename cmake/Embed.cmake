# Script: writes the FILES (relative to the working directory) into the C++ source OUTPUT.
set(entries "")
foreach(file IN LISTS FILES)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${hex}")
  string(APPEND entries "        {\"${file}\", \"${bytes}\"sv},\n")
endforeach()

file(WRITE ${OUTPUT} "#include \"EmbeddedResources.h\"

const zkocore::ModuleInstance& VNT::GetEmbeddedResources()
{
    using namespace std::string_view_literals;
    static constexpr zkocore::EmbeddedFile kFiles[] = {
${entries}    };
    static constexpr zkocore::ModuleInstance kModule(kFiles);
    return kModule;
}
")
