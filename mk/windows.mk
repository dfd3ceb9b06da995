# The Windows build: cross-built with mingw-w64, tested under wine (see README).
WIN_BUILD := build-windows
# The dependency build keeps to at most 4 jobs: the machine may be shared.
WIN_DEPS_JOBS := $(shell j=$(JOBS); [ "$$j" -gt 4 ] 2>/dev/null && j=4; echo $$j)

.PHONY: windows test-windows package-windows

# A new dependency build (its recipe changed) configures afresh: CMake would
# keep what pkg-config found in the old one.
windows: configure
	@scripts/install-deps windows
	@cmake --build --preset $(PRESET) --target media -j $(JOBS)
	@deps=$$(JOBS=$(WIN_DEPS_JOBS) scripts/build-windows-deps) && \
	  fresh=$$([ "$$(cat $(WIN_BUILD)/.deps 2>/dev/null)" = "$$deps" ] || echo --fresh) && \
	  QUORL_WIN_DEPS=$$deps cmake --preset windows $$fresh >/dev/null && \
	  echo "$$deps" >$(WIN_BUILD)/.deps && \
	  cmake --build --preset windows -j $(JOBS)
	@rm -rf $(WIN_BUILD)/media && cp -r $(BUILD)/media $(WIN_BUILD)/media

test-windows: windows
	@cmake --build --preset $(PRESET) --target quorlan quorlcz -j $(JOBS)
	@tests/windows/test-windows $(BUILD) $(WIN_BUILD)

package-windows: windows
	@packaging/windows/make-zip $(WIN_BUILD)
