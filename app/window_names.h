#pragma once

// Every window's name, written once: its objectName, the key it is registered and shown by,
// and the address of every navigation step to it. A misspelt name does not compile.
namespace WindowNames {
inline constexpr char frmSwitchboard[] = "frmSwitchboard";
inline constexpr char frmInput[] = "frmInput";
inline constexpr char frmResultsMeanStandard[] = "frmResultsMeanStandard";
inline constexpr char frmSamples[] = "frmSamples";
inline constexpr char frmtTestResults[] = "frmtTestResults";
inline constexpr char frmCorrelation[] = "frmCorrelation";
inline constexpr char frmResultsCorrCoeff[] = "frmResultsCorrCoeff";
inline constexpr char frmContingency[] = "frmContingency";
inline constexpr char frmContingencyResults[] = "frmContingencyResults";
inline constexpr char frmGeneticRatios[] = "frmGeneticRatios";
inline constexpr char frmGenRatiosResults[] = "frmGenRatiosResults";
inline constexpr char frmGeneralHelp[] = "frmGeneralHelp";
inline constexpr char frmMeanHelp[] = "frmMeanHelp";
inline constexpr char frmtTestHelp[] = "frmtTestHelp";
inline constexpr char frmCorrelationHelp[] = "frmCorrelationHelp";
inline constexpr char frmContingencyHelp[] = "frmContingencyHelp";
inline constexpr char frmGeneticsHelp[] = "frmGeneticsHelp";
inline constexpr char frmChart[] = "frmChart";
inline constexpr char frmReport[] = "frmReport";
} // namespace WindowNames
