# Writes data/000/zulamp/sfleck.txt, the monthly sunspot numbers of the sunspot chart, from the data set
# "sunspot.month" of R's package "datasets" (Debian package r-base-core): one line a month, oldest first, with the
# fields YYYYMM, the decimal year, the monthly mean number and its 13-month smoothed mean (-1 where the
# window of the smoothing reaches beyond the series).
#
#   Rscript tools/import/sunspots.R > data/000/zulamp/sfleck.txt

x <- as.numeric(sunspot.month)
first <- start(sunspot.month)
n <- length(x)
weights <- c(0.5, rep(1, 11), 0.5) / 12
smoothed <- rep(-1, n)
for (t in 7:(n - 6)) smoothed[t] <- sum(weights * x[(t - 6):(t + 6)])
for (t in 1:n) {
  months <- first[1] * 12 + first[2] - 1 + t - 1
  year <- months %/% 12
  month <- months %% 12 + 1
  cat(sprintf("%04d%02d\t%.3f\t%.1f\t%s\n", year, month, year + (month - 0.5) / 12, x[t],
              if (smoothed[t] < 0) "-1" else sprintf("%.1f", smoothed[t])))
}
