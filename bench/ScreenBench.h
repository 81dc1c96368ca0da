// The benchmarks that follow from the gallery.
#pragma once

namespace tarn {

/// Adds `Screen/Open/<name>` for each entry. Call it inside main(): the entries register themselves before that.
void registerScreenBenchmarks();
/// The heaviest screens' frames, rasterised.
void registerRasterBenchmarks();

}  // namespace tarn
