#pragma once

#include "models/organization-product.model.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace movara::organization {

/// The identifier that follows a typed organisation name: lower case, only a-z, 0-9, white space and "-"
/// kept, each blank then a "-". Other white space stays, and fails the identifier's rule.
QString identifierForName(const QString &name);
/// The name field's message: required, then three characters or more (as typed); empty when it passes.
QString nameError(const QString &name);
/// The identifier field's message: required, three characters or more, then only a-z, 0-9 and "-".
QString identifierError(const QString &identifier);
/// The progress bar's filled fraction: none (running without a known end) until the task reports more than 0.
std::optional<double> progressFraction(std::optional<double> reported);

/// A number as typed: with a decimal point or, as German and French write it, one decimal comma; surrounding
/// white space allowed. None for anything else, a comma beside a point (a thousands separator) among it.
std::optional<double> typedDecimal(const QString &text);
/// A typed price in cents: the text as a decimal number (0 when it is none) times 100, to the nearest whole
/// number with halves away from zero.
int64_t priceCentsFromText(const QString &text);
/// A stored price as the price field shows it: two decimals from 1 cent, empty below.
QString priceFieldText(const std::optional<int64_t> &cents);
/// The price field's message: empty text passes; a text that is no decimal number, or a negative one, gives
/// "Enter a valid price".
QString priceError(const QString &text);
/// The currency field's message: "3 letters" unless it is empty (after trimming) or three letters a-z.
QString currencyError(const QString &text);
/// The currency as stored: the text in lower case.
std::string storedCurrency(const QString &text);
/// A product's price as the list shows it ("EUR 29.99"), the currency "usd" when none is stored; empty for
/// no price or a price of 0.
QString productPriceText(const OrganizationProduct &product);

} // namespace movara::organization
