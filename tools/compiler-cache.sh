# Sourced by the build scripts: compiles through ccache when it is installed
# (tools/install-deps.sh brings it). Paths are hashed relative to the
# checkout, so a second clone of the tree, as CI makes, reuses the first's
# objects instead of compiling all three builds again.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
fi
