-- Privileges of the suite's role, renewed on every migration so that objects of any origin are
-- covered. Suite users are login roles (NOINHERIT) granted zelta_user: they have no right on the
-- suite's objects until the module enables the role with SET ROLE zelta_user.
--
-- The role reads the suite's tables and writes exactly what the module's statements write: each
-- table and column below is written by a statement of the module (tests/statements keeps the two
-- in step: a statement that needs a right the role lacks, or a write right no statement uses,
-- fails it). Everything else is read-only for a workstation: the plant's settings (ZELTA.CONFIG_ZELTA,
-- the scale parameters, the integration APIs and resources with their credentials, the users'
-- restrictions and companies), the closing stamps of a receipt (written only by the closing
-- routine) and the integration log (appended only through its routines). Those changes go
-- through routines that run with their owner's rights and change only what they name.
-- No TRIGGER (a trigger of a workstation's would run with the rights of whoever writes the table
-- next, the administrator included), no TRUNCATE, no REFERENCES, no setval, no CREATE, no TEMP.
REVOKE ALL ON ALL TABLES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM zelta_user;
GRANT SELECT ON ALL TABLES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
REVOKE ALL ON ALL SEQUENCES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM zelta_user;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;

-- The host's parameter hand-over (written by the host, read and deleted by the module).
GRANT INSERT, DELETE ON zelta.zelta_session TO zelta_user;

-- Receipts (the truck receipt), without the closing stamps.
GRANT INSERT (id_recebimento_gado, conferente, data_emissao, id_ordem_compra_gado, id_propriedade_rural,
              id_entidade_proprietario, observacao, id_pesagem_gado, tempo_viagem, meio_transporte,
              pecuarista_principal, sequencial_transportadora, data_embarque, motorista, km_recebimento,
              km_negociado, data_chegada, placa_caminhao, uf_placa, minuta, codigo_tipo_frota,
              codigo_motorista, id_recebimento_gado_assinatura, equipamento_codigo),
      UPDATE (data_emissao, id_propriedade_rural, id_entidade_proprietario, observacao, id_pesagem_gado,
              tempo_viagem, meio_transporte, pecuarista_principal, sequencial_transportadora, data_embarque,
              motorista, km_recebimento, km_negociado, data_chegada, placa_caminhao, uf_placa, minuta,
              codigo_tipo_frota, codigo_motorista, equipamento_codigo),
      DELETE
  ON zelta_pec.recebimento_gado TO zelta_user;

-- The order: only the supplier a receipt of another supplier fixes on it.
GRANT UPDATE (id_propriedade_rural_receb, id_entidade_proprietario_receb) ON zelta_pec.ordem_compra_gado TO zelta_user;

-- Receipt items, pens and item weighings.
GRANT INSERT (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca, quantidade),
      UPDATE (id_especie_gado, id_raca, quantidade),
      DELETE
  ON zelta_pec.item_recebimento_gado TO zelta_user;
GRANT INSERT (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade,
              quantidade_morto, quantidade_rejeitado, quantidade_emergencia, observacao, rastreado, situacao),
      UPDATE (numero_curral, quantidade, quantidade_morto, quantidade_rejeitado, quantidade_emergencia,
              observacao, rastreado, situacao),
      DELETE
  ON zelta_pec.lote_abate_curral TO zelta_user;
GRANT INSERT (id_lote_abate_pesagem, id_lote_abate_curral, id_item_recebimento_gado, numero_curral, quantidade,
              peso, tara, manual, tipo_pesagem, data_criacao, usuario_criacao),
      UPDATE (id_lote_abate_pesagem, id_lote_abate_curral, id_item_recebimento_gado, numero_curral, quantidade,
              peso, tara, manual, tipo_pesagem, data_criacao, usuario_criacao),
      DELETE
  ON zelta_pec.lote_abate_pesagem TO zelta_user;

-- Slaughter lots of the order: their destination (document check), number and state (pens).
GRANT UPDATE (id_destino_abate, numero_lote, situacao_lote) ON zelta_pec.lote_abate TO zelta_user;

-- Truck weighings, without the source columns of the weights (set by the server).
GRANT INSERT (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, peso_liquido, tara, balanceiro,
              quantidade_bovino, data_peso_bruto, data_tara, placa_caminhao, uf_placa, km_rodado, motorista,
              data_embarque, data_chegada, observacao),
      UPDATE (peso_bruto, peso_liquido, tara, balanceiro, quantidade_bovino, data_peso_bruto, data_tara,
              placa_caminhao, uf_placa, km_rodado, motorista, data_embarque, data_chegada, observacao),
      DELETE
  ON zelta_pec.pesagem_gado TO zelta_user;

-- Document checks.
GRANT INSERT (id_recebimento_gado_assinatura, id_pecuarista_assinatura, id_ordem_compra_gado, data_conferencia,
              usuario_conferencia, responsavel_propriedade_nome, responsavel_propriedade_cpf,
              id_motivo_recusa_documentacao, documentacao_aceita),
      UPDATE (id_recebimento_gado_assinatura, id_pecuarista_assinatura, id_ordem_compra_gado, data_conferencia,
              usuario_conferencia, responsavel_propriedade_nome, responsavel_propriedade_cpf,
              id_motivo_recusa_documentacao, documentacao_aceita),
      DELETE
  ON zelta_pec.recebimento_gado_assinatura TO zelta_user;

-- Producer invoices, their items and sanitary certificates.
GRANT INSERT (id_nota_fiscal_produtor, codigo_natureza_operacao, id_ordem_compra_gado, id_propriedade_rural,
              id_entidade, numero_nota_fiscal_produtor, data_emissao, data_entrada, aliquota_icms, valor_icms,
              valor_total, serie, base_calculo_icms, modelo_documento_fiscal, especie, chave_acesso,
              valor_icms_frete_rec_origem, id_controle_timbrado, forma_pagamento, id_recebimento_gado),
      UPDATE (codigo_natureza_operacao, id_ordem_compra_gado, id_propriedade_rural, id_entidade,
              numero_nota_fiscal_produtor, data_emissao, data_entrada, aliquota_icms, valor_icms, valor_total,
              serie, base_calculo_icms, modelo_documento_fiscal, especie, chave_acesso,
              valor_icms_frete_rec_origem, id_controle_timbrado, forma_pagamento, id_recebimento_gado),
      DELETE
  ON zelta_pec.nota_fiscal_produtor TO zelta_user;
GRANT INSERT (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade, valor,
              observacao, base_calculo_icms, aliquota_icms, valor_icms),
      UPDATE (id_nota_fiscal_produtor, id_especie_gado, quantidade, valor, observacao, base_calculo_icms,
              aliquota_icms, valor_icms),
      DELETE
  ON zelta_pec.item_nota_fiscal_produtor TO zelta_user;
GRANT INSERT (id_atestado_sanitario, id_nota_fiscal_produtor, numero_atestado),
      UPDATE (id_nota_fiscal_produtor, numero_atestado),
      DELETE
  ON zelta_pec.atestado_sanitario TO zelta_user;

-- The connection's own accounting inconsistencies, cleared once shown (row security keeps the
-- other connections' out of reach; they are recorded by GRAVA_INCONSISTENCIA).
GRANT DELETE ON zelta_fis.inconsistencia_contabilizacao TO zelta_user;

-- The schemas are entered, never extended.
REVOKE CREATE ON SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  FROM PUBLIC, zelta_user;
GRANT USAGE ON SCHEMA zelta, zelta_pec, zelta_ven, zelta_fis, zelta_fin, zelta_mat, zelta_pcp, zelta_rh, zelta_fro
  TO zelta_user;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- The migration register belongs to the administrator.
REVOKE ALL ON zelta.schema_migration FROM zelta_user;

-- The host's parameter rows are reached only through the view ZELTA.ZELTA_SESSION, which shows a
-- connection its own rows: the stored rows of other connections (passwords among them) stay hidden.
REVOKE ALL ON zelta.zelta_session_dados FROM zelta_user;

-- The plant's database: only the logins granted CONNECT on it come in (scripts/db login), and
-- nobody creates schemas or temporary tables in it. (A database cloned from this one starts with
-- PostgreSQL's defaults again: scripts/db create repeats this for it.)
DO $$
BEGIN
  EXECUTE format('REVOKE CONNECT, TEMPORARY, CREATE ON DATABASE %I FROM PUBLIC', current_database());
  EXECUTE format('REVOKE TEMPORARY, CREATE ON DATABASE %I FROM zelta_user', current_database());
END $$;

-- Scale presets are the plant's data: the module reads them, and a workstation's scale takes one
-- only through PKG_PARAMETRO_BALANCA_ITEM.APLICAR_PREDEFINICAO.
REVOKE INSERT, UPDATE, DELETE ON zelta_pcp.predefinicao_balanca FROM zelta_user;
