# Fuzzing and soak runs; neither is part of `make test`.
.PHONY: fuzz soak

# FUZZ_SECONDS=60 per target, FUZZ_TARGETS="picture model ..." to pick some.
fuzz: build
	@JOBS=$(JOBS) scripts/fuzz

# SOAK_SECONDS=180 in all, SOAK_SEED=N to repeat a soak.
soak:
	@$(MAKE) --no-print-directory build PRESET=asan BUILD=build-asan JOBS=$(JOBS)
	@scripts/soak build-asan
