#pragma once
// The files of the setup folder, by the names the installer reads them.
#include <string>

namespace kvr::SetupFile {

inline const std::string MainProgram = "Kvrmain";
inline const std::string Uninstaller = "Kvrdrop";
inline const std::string Agreement = "Eula.txe";
inline const std::string RepairInstructions = "KvRepair.txt";
inline const std::string UsersManual = "Corvex.txt";
inline const std::string Description = "file_id.diz";
inline const std::string SystemFile = "Kvr41.sys";
inline const std::string MatrixFile = "Kvr41.mtx";

}  // namespace kvr::SetupFile
